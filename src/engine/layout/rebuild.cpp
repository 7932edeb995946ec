/*
 * Queues the roots of layouts that need work and lays them out in passes. Marking a node climbs
 * through the groups above it and queues the topmost node reached, once. A rebuild takes the whole
 * queue and applies controllers from each root downward, while new marks gather for the next pass.
 */
#include <algorithm>
#include <vector>

#include "engine/layout/layout_controller.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::engine {
namespace {

/// A rebuild resizes nodes, which can dirty other layouts or its own. Those that still have not settled after this many
/// passes go on in the next frame.
constexpr int kMaxPasses = 8;

struct DirtyLayouts {
  std::vector<base::Ref<Node>> roots;
  bool isRebuilding = false;
};

enum class Reach { WhileControlled, WholeSubtree };

LayoutController* AsController(Component& component) {
  return component.IsAlive() && component.IsEnabled() ? dynamic_cast<LayoutController*>(&component) : nullptr;
}

bool HasController(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) { return AsController(*component); });
}

bool HasGroup(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    const LayoutController* controller = AsController(*component);
    return controller && controller->ControlsChildren();
  });
}

// Counts the node itself, so a node without a parent has depth 1 and an empty reference 0.
int DepthOf(const base::Ref<Node>& node) {
  int depth = 0;
  for (const Node* step = node.Get(); step; step = step->Parent()) ++depth;
  return depth;
}

// The loops count by index because a size hook may add components and children.
void Apply(Node& node, Axis axis, Reach reach) {
  bool isControlled = false;
  // Controllers that leave children alone run first, so a group on the same node already sees the
  // size they gave it.
  for (const bool groups : {false, true}) {
    for (std::size_t index = 0; index < node.Components().size(); ++index) {
      LayoutController* controller = AsController(*node.Components()[index]);
      if (!controller || controller->ControlsChildren() != groups) continue;
      controller->ApplyLayout(axis);
      isControlled = true;
    }
  }
  // A dirty rebuild stops below the first node without a controller, while `WholeSubtree` goes on
  // to controllers deeper down.
  if (!isControlled && reach == Reach::WhileControlled) return;
  for (int index = 0; index < node.ChildCount(); ++index) {
    Node& child = node.Child(index);
    if (child.IsAlive() && child.IsActive()) Apply(child, axis, reach);
  }
}

// Widths are applied through the whole tree before any height, because a height may depend on the
// final width, as with wrapped text.
void Rebuild(Node& node, Reach reach) {
  Apply(node, Axis::Horizontal, reach);
  Apply(node, Axis::Vertical, reach);
}

}  // namespace

void MarkLayoutDirty(Node& node) {
  if (!node.IsActiveInHierarchy()) return;
  Node* root = &node;
  while (root->Parent() && HasGroup(*root->Parent()) && !IsIgnoredByLayout(*root)) root = root->Parent();
  if (!HasController(*root)) return;

  auto& roots = System<DirtyLayouts>().roots;
  // The search runs from the back, where a root that was just marked is found soonest.
  if (std::find(roots.rbegin(), roots.rend(), root) == roots.rend()) roots.emplace_back(root);
}

void RebuildLayoutNow(Node& node) {
  Rebuild(node, Reach::WholeSubtree);
}

void RebuildDirtyLayouts() {
  auto& dirty = System<DirtyLayouts>();
  // A call from within a rebuild returns at once; the outer loop picks up what is queued.
  if (std::exchange(dirty.isRebuilding, true)) return;
  for (int pass = 0; pass < kMaxPasses && !dirty.roots.empty(); ++pass) {
    // Emptying the queue first keeps marks made during the pass out of the list being walked.
    auto roots = std::exchange(dirty.roots, {});
    // Outer roots go first, since their layout can resize the inner ones.
    std::ranges::stable_sort(roots, {}, DepthOf);
    for (const auto& root : roots) {
      // An earlier rebuild in this pass may have destroyed or deactivated the root.
      if (root && root->IsActiveInHierarchy()) RunLogged([&] { Rebuild(*root, Reach::WhileControlled); });
    }
  }
  dirty.isRebuilding = false;
}

}  // namespace tessaly::engine
