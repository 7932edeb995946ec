#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tessaly::test {

/// The node whose path holds the names of `path` in order and ends with the last: "settings/close" finds
/// "canvas/settings/bar/close". An active node wins over an inactive one, and then the one drawn last.
base::Ref<engine::Node> TryFindNode(std::string_view path);

/// As above; without a match it ends the test with the scene tree.
engine::Node& FindNode(std::string_view path);

/// Whether such a node is active in the hierarchy.
bool IsShown(std::string_view path);

template <class T>
T& FindComponent(std::string_view path) {
  return *FindNode(path).GetComponent<T>();
}

/// The tree, one node a line. What lies below inactive nodes is left out.
std::string DescribeScene();

/// The names of the sprites that the images under `root` show, sorted, each marked when its texture has gone: what
/// a screen looks like, to compare two openings of it.
std::vector<std::string> ShownPictures(const engine::Node& root);

}  // namespace tessaly::test
