/*
 * Keeps a root canvas fitted to the screen and answers which sorting order a canvas draws with.
 * Creation, enabling, a new parent, a screen change and the scaler all lead to `FitToScreen`,
 * which either takes over the node's placement or, once the canvas is nested, gives the old one
 * back. Scale and sorting are found by walking up the tree at each call, so nothing is cached that
 * a move could make stale.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/scene/redraw.h"

namespace tessaly::engine {

void Canvas::Describe(base::Fields& fields) {
  fields.Optional("overrideSorting", _overrideSorting);
  fields.Optional("sortingOrder", _sortingOrder);
}

bool Canvas::IsRoot() const {
  return !ParentCanvas();
}

Canvas& Canvas::RootCanvas() {
  Canvas* parent = ParentCanvas();
  return parent ? parent->RootCanvas() : *this;
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
  if (std::exchange(_overrideSorting, overrideSorting) != overrideSorting) RequestRedraw();
}

// Climbs until a canvas overrides or has no parent. Under a root of order 3, a canvas with its own
// 7 answers 3 until it overrides.
int Canvas::SortingOrder() const {
  const Canvas* parent = _overrideSorting ? nullptr : ParentCanvas();
  return parent ? parent->SortingOrder() : _sortingOrder;
}

void Canvas::SetSortingOrder(int order) {
  if (std::exchange(_sortingOrder, order) != order) RequestRedraw();
}

float Canvas::ScaleFactor() {
  const auto scaler = RootCanvas().GetNode().GetComponent<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->ScaleFactorFor(Device::ScreenSize()) : 1;
}

void Canvas::FitToScreen() {
  Node& node = GetNode();
  if (!node.IsActiveInHierarchy()) return;
  if (!IsRoot()) {
    // Emptied as it is put back, so that the next time as a root saves the placement afresh.
    if (_ownPlacement) Place(*std::exchange(_ownPlacement, std::nullopt));
    return;
  }
  // Saved only on the first fit; a later one would record the fitted values as the node's own.
  if (!_ownPlacement) {
    _ownPlacement = {node.AnchorMin(), node.AnchorMax(),        node.Pivot(),
                     node.SizeDelta(), node.AnchoredPosition(), node.Scale()};
  }
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  const float scaleFactor = ScaleFactor();
  // With a scale factor of 2 on a 780 by 1688 screen, the size is 390 by 844 units. A world unit
  // is 168.8 pixels, so the scale is 2 / 168.8, and 844 units span the 10 world units of the
  // view's height.
  Place({kMiddle, kMiddle, kMiddle, Device::ScreenSize() / scaleFactor, node.AnchoredPosition(),
         Vec2::Uniform(scaleFactor / ScreenCamera::PixelsPerWorldUnit())});
  // Comes last, because `Place` has just set the anchored position again; the camera looks at the
  // origin.
  node.SetWorldPosition({});
}

void Canvas::OnCreate() {
  Device::ScreenChanged().Subscribe(this, &Canvas::FitToScreen);
  FitToScreen();
}

void Canvas::OnEnable() {
  FitToScreen();
  RequestRedraw();
}

void Canvas::OnDisable() {
  RequestRedraw();
}

void Canvas::OnParentChanged() {
  FitToScreen();
}

void Canvas::Place(const Placement& placement) {
  Node& node = GetNode();
  node.SetScale(placement.scale);
  node.SetAnchoredPosition(placement.position);
  node.SetPivot(placement.pivot);
  node.SetAnchors(placement.anchorMin, placement.anchorMax);
  node.SetSizeDelta(placement.sizeDelta);
}

// The search starts at the parent node, so a canvas does not find itself.
Canvas* Canvas::ParentCanvas() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
}

}  // namespace tessaly::engine
