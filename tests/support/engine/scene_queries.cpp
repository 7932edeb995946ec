/*
 * Finds nodes in the live scene by a partial path and describes what is there. `Search` walks the
 * tree from the scene's root and asks `Matches` about each living node; `TryFindNode`, `FindNode`
 * and `IsShown` differ only in what they make of the result. Nothing is cached, so each query sees
 * the scene as it is at that moment.
 */
#include "support/engine/scene_queries.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scenes.h"

namespace tessaly::test {
namespace {

using engine::Node;

// Reads the path from its end while climbing to the root. For "settings/close" and
// canvas/settings/bar/close, "close" must be the node itself, "bar" is passed over, and "settings"
// uses up the path.
bool Matches(const Node& node, std::string_view path) {
  for (const Node* step = &node; step; step = step->Parent()) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, `npos + 1` wraps to 0 and the whole rest is the name.
    if (step->Name() == path.substr(slash + 1)) {
      if (slash == std::string_view::npos) return true;
      path = path.substr(0, slash);
    } else if (step == &node) {
      break;
    }
  }
  return false;
}

void Search(Node& node, std::string_view path, Node*& best) {
  if (!node.IsAlive()) return;
  // A later match replaces an earlier one unless that would swap an active node for an inactive
  // one. Parents are visited before their children.
  if (Matches(node, path) && (!best || node.IsActiveInHierarchy() || !best->IsActiveInHierarchy())) best = &node;
  for (int i = 0; i < node.ChildCount(); ++i) Search(node.Child(i), path, best);
}

// The parent itself gets no line, so the scene's root does not appear in the text.
void Describe(const Node& parent, const std::string& indent, std::string& text) {
  for (const base::Ref<Node>& node : parent.Children()) {
    text += indent + node->Name() + (node->IsActive() ? "" : " (inactive)");
    for (const auto& component : node->Components()) text += " [" + base::TypeName(typeid(*component)) + ']';
    text += '\n';
    if (node->IsActive()) Describe(*node, indent + "  ", text);
  }
}

}  // namespace

base::Ref<Node> TryFindNode(std::string_view path) {
  Node* best = nullptr;
  Search(engine::SceneRoot(), path, best);
  return best;
}

Node& FindNode(std::string_view path) {
  const base::Ref<Node> node = TryFindNode(path);
  if (!node) throw base::Error("No node matches '" + std::string(path) + "'. The scene:\n" + DescribeScene());
  return *node;
}

bool IsShown(std::string_view path) {
  const base::Ref<Node> node = TryFindNode(path);
  return node && node->IsActiveInHierarchy();
}

std::string DescribeScene() {
  std::string text;
  Describe(engine::SceneRoot(), "", text);
  return text;
}

std::vector<std::string> ShownPictures(const engine::Node& root) {
  std::vector<std::string> pictures;
  for (const auto& image : root.GetComponentsInChildren<engine::Image>()) {
    // Images without a sprite are passed over; a sprite shown twice is listed twice.
    const base::Ref<engine::Sprite>& sprite = image->GetSprite();
    if (sprite) pictures.push_back(sprite->Name() + (sprite->GetTexture() ? "" : " without its texture"));
  }
  std::ranges::sort(pictures);
  return pictures;
}

}  // namespace tessaly::test
