#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace tessaly::engine {

/// Makes trees of nodes outside the scene, from data or as copies. All nodes and components are made before any field
/// is read, so references may point anywhere in the tree, and no hook runs. Internal to the engine's scene code.
class TreeBuilder {
 public:
  using Copies = std::unordered_map<const base::Object*, base::Object*>;

  /// `root` is set before any field is read: an asset that the tree refers to may refer back to it.
  static void Build(const base::Value& description, base::ReadContext& assets, std::unique_ptr<Node>& root);
  /// `copies` receives the copy of each node and component.
  static std::unique_ptr<Node> Clone(const Node& original, Copies& copies);

  /// Puts a finished tree into the scene, which runs its hooks.
  static Node& Plant(std::unique_ptr<Node> tree, const base::Ref<Node>& parent);
  /// Makes the children of `tree` roots of the scene. All are in place before the first hook runs.
  static void PlantChildren(std::unique_ptr<Node> tree);
  static void Kill(Node& tree) { tree.Kill(); }

 private:
  struct Unread {
    Component* component;
    base::Value fields;
  };

  static std::unique_ptr<Node> BuildNode(const base::Value& description, std::vector<Unread>& unread);
  static Unread BuildComponent(Node& node, const base::Value& description);
  static Node::Placement ReadRect(const base::Value& description);
  static std::unique_ptr<Node> CloneNode(const Node& original, Copies& copies, std::vector<Unread>& unread);
};

}  // namespace tessaly::engine
