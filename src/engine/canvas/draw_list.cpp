/*
 * Flattens a node tree into the list that drawing and hit testing read. `Walk` goes depth first,
 * adding a node's graphic before its children, and hands each child a copy of the inherited state,
 * so siblings do not affect each other. Canvases, groups, clips and masks change that state on the
 * way down. A final sort by order and group puts canvases in their drawing order.
 */
#include "engine/canvas/draw_list.h"

#include <algorithm>

#include "engine/canvas/bounds.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/raycaster.h"
#include "engine/canvas/rect_clip.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/scenes.h"

namespace tessaly::engine {
namespace {

/// What a node hands down to its children.
struct Inherited {
  Affine toWorld;
  float alpha = 1;
  std::optional<Rect> clip;
  int mask = kNoMask;
  int sortingOrder = 0;
  int sortingGroup = 0;
  bool isInCanvas = false;
  bool hasRaycaster = false;
  bool blocksRaycasts = true;
};

/// The components of one node that matter to the walk. Only the canvas, the raycaster and a camera count while
/// disabled.
struct Roles {
  explicit Roles(const Node& node) {
    for (const auto& owned : node.Components()) {
      if (owned->IsAlive()) Take(*owned);
    }
  }

  // A component fills one role at most, the first that matches, so an enabled graphic is not
  // considered as a mask too. Of several components with the same role, the last one counts.
  void Take(Component& component) {
    if (component.IsEnabled() && Match(component, graphic)) return;
    if (Match(component, canvas) || Match(component, raycaster) || Match(component, offscreen)) return;
    if (!component.IsEnabled()) return;
    if (!Match(component, group) && !Match(component, clip)) Match(component, mask);
  }

  template <class T>
  static bool Match(Component& component, T*& role) {
    T* found = dynamic_cast<T*>(&component);
    if (found) role = found;
    return found != nullptr;
  }

  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Raycaster* raycaster = nullptr;
  IOffscreen* offscreen = nullptr;
  CanvasGroup* group = nullptr;
  RectClip* clip = nullptr;
  IMask* mask = nullptr;
};

class Walk {
 public:
  explicit Walk(DrawList& list) : _list(list) {
    _list.items.clear();
    _list.masks.clear();
  }

  void Run(const Node& root, const Inherited& state) {
    _root = &root;
    Visit(root, state);
    const auto key = [](const DrawItem& item) { return std::pair(item.sortingOrder, item.sortingGroup); };
    // Masks are referred to by their index in their own list, so sorting the items does not
    // disturb them. Stability keeps the tree order within a group: graphics A, B and C at one
    // order, with B in a nested overriding canvas, have groups 1, 2, 1 and end up as A, C, B.
    if (!std::ranges::is_sorted(_list.items, {}, key)) std::ranges::stable_sort(_list.items, {}, key);
  }

 private:
  void Visit(const Node& node, Inherited state) {
    const Roles roles(node);
    // Hides the whole subtree, nested canvases included.
    if (roles.canvas && !roles.canvas->IsEnabled()) return;
    if (roles.offscreen && &node != _root) return;

    if (roles.canvas) EnterCanvas(*roles.canvas, state);
    // Must follow `EnterCanvas`, which clears the flag, or a raycaster on the canvas's own node
    // would be lost.
    if (roles.raycaster) state.hasRaycaster = roles.raycaster->IsEnabled();
    if (roles.group) EnterGroup(*roles.group, state);
    if (roles.graphic) Add(*roles.graphic, state, !roles.mask || roles.mask->ShowsGraphic());
    // Done after `Add`, so a mask's graphic is masked by the outer masks but not by itself. A mask
    // without an enabled graphic has no effect.
    if (roles.graphic && roles.mask) {
      _list.masks.push_back({roles.graphic, state.toWorld, state.mask});
      state.mask = static_cast<int>(_list.masks.size()) - 1;
    }
    // The node's own graphic is already in the list, so this clip cuts only the descendants.
    if (roles.clip) {
      const Rect bounds = BoundsOf(roles.clip->Padding().Shrink(node.LocalRect()), state.toWorld);
      state.clip = state.clip ? Intersection(*state.clip, bounds) : bounds;
    }

    // The loop overwrites the state's transform, so each child must start from this copy and not
    // from its sibling's.
    const Affine toWorld = state.toWorld;
    for (int index = 0; index < node.ChildCount(); ++index) {
      const Node& child = node.Child(index);
      if (!child.IsActiveInHierarchy()) continue;
      state.toWorld = toWorld * child.LocalToParent();
      Visit(child, state);
    }
  }

  // A nested canvas that does not override changes nothing. One that does drops the clip, mask and
  // raycaster from above, but alpha and pointer blocking stay, so outer groups still act on it.
  void EnterCanvas(const Canvas& canvas, Inherited& state) {
    if (state.isInCanvas && !canvas.OverrideSorting()) return;
    state.isInCanvas = true;
    state.sortingOrder = canvas.SortingOrder();
    state.sortingGroup = ++_lastSortingGroup;
    state.clip.reset();
    state.mask = kNoMask;
    state.hasRaycaster = false;
  }

  static void EnterGroup(const CanvasGroup& group, Inherited& state) {
    const bool startsAfresh = group.IgnoresParentGroups();
    // Under a group of alpha 0.5, another 0.5 gives 0.25, or 0.5 if it ignores its parents.
    state.alpha = group.Alpha() * (startsAfresh ? 1 : state.alpha);
    state.blocksRaycasts = group.BlocksRaycasts() && (startsAfresh || state.blocksRaycasts);
  }

  void Add(Graphic& graphic, const Inherited& state, bool isShown) {
    const auto* selfSorted = dynamic_cast<const ISelfSorted*>(&graphic);
    if (const auto order = selfSorted ? selfSorted->OwnSortingOrder() : std::nullopt) {
      // A sorting group of its own, since it belongs to no canvas; it takes no input.
      _list.items.push_back({&graphic, state.toWorld, 1, std::nullopt, kNoMask, false, *order, ++_lastSortingGroup});
    } else if (state.isInCanvas) {
      _list.items.push_back({&graphic, state.toWorld, isShown ? state.alpha : 0, state.clip, state.mask,
                             state.hasRaycaster && state.blocksRaycasts, state.sortingOrder, state.sortingGroup});
    }
  }

  DrawList& _list;
  const Node* _root = nullptr;
  int _lastSortingGroup = 0;
};

}  // namespace

void DrawList::CollectScene() {
  Walk(*this).Run(SceneRoot(), {});
}

void DrawList::CollectSubtree(const Node& root) {
  // Built before the test because its constructor empties the list: an inactive root then leaves
  // no old items behind.
  Walk walk(*this);
  // Starting as if inside a canvas lets graphics in without one; a canvas in the subtree then
  // matters only if it overrides sorting or is disabled.
  if (root.IsActiveInHierarchy()) walk.Run(root, {.toWorld = root.LocalToWorld(), .isInCanvas = true});
}

}  // namespace tessaly::engine
