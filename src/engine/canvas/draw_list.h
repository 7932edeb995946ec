#pragma once

#include <optional>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"

namespace tessaly::engine {

class Graphic;
class Node;

/// A component that, while enabled, makes the graphic on its node the mask of the node's descendants.
class IMask {
 public:
  virtual ~IMask() = default;
  /// Whether that graphic is also drawn.
  virtual bool ShowsGraphic() const = 0;
};

/// A graphic that can take a sorting order of its own, as particles do. With one, it is drawn even outside a canvas,
/// and no group, clip or mask affects it.
class ISelfSorted {
 public:
  virtual ~ISelfSorted() = default;
  virtual std::optional<int> OwnSortingOrder() const = 0;
};

/// A component whose node's subtree is left out of every list but the one that starts at that node.
class IOffscreen {
 public:
  virtual ~IOffscreen() = default;
};

inline constexpr int kNoMask = -1;

struct DrawMask {
  Graphic* graphic;
  Affine toWorld;
  /// The index of the mask around this one.
  int parent;
};

struct DrawItem {
  Graphic* graphic;
  Affine toWorld;
  /// The product of the groups' alphas; 0 also for a mask's graphic that is not shown. The pointer still hits it.
  float alpha;
  /// In world units: what all the rectangle clips above it leave.
  std::optional<Rect> clip;
  /// The index of the innermost mask above it.
  int mask;
  /// Whether its raycaster and groups let the pointer reach it.
  bool takesInput;
  int sortingOrder;
  /// Among equal orders, each canvas is drawn whole, in the order of the tree.
  int sortingGroup;
};

/// The enabled graphics of a tree, back to front. Drawing and hit testing both read it, so they cannot disagree. Its
/// pointers hold until the end of the frame.
struct DrawList {
  std::vector<DrawItem> items;
  std::vector<DrawMask> masks;

  /// Refills the list with what is on screen.
  void CollectScene();
  /// Refills the list with `root` and its descendants, which need no canvas. Only its placement is inherited.
  void CollectSubtree(const Node& root);
};

}  // namespace tessaly::engine
