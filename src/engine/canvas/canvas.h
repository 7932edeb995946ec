#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// Graphics are on screen only inside a canvas. A root canvas, one with no canvas above it, keeps its node covering the
/// screen. A nested one can lift its subtree to another sorting order, clear of the clips and masks above it. Disabling
/// a canvas hides its subtree.
class Canvas final : public Component {
 public:
  void Describe(base::Fields& fields) override;

  bool IsRoot() const;
  Canvas& RootCanvas();

  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrideSorting);
  /// Higher orders are drawn later. A nested canvas that does not override answers with the order it inherits.
  int SortingOrder() const;
  void SetSortingOrder(int order);

  /// Screen pixels to one unit of the root canvas.
  float ScaleFactor();
  /// Sizes a root canvas to the screen now. It does so itself whenever the screen or its scaler changes.
  void FitToScreen();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position, scale;
  };

  Canvas* ParentCanvas() const;
  void Place(const Placement& placement);

  bool _overrideSorting = false;
  int _sortingOrder = 0;
  /// What the node had before it was fitted to the screen. A window or a pooled object may be a root for a moment only.
  std::optional<Placement> _ownPlacement;
};

}  // namespace tessaly::engine
