/*
 * Sizes a node either from its measured layout or from a width-to-height ratio. The content fitter
 * works on one axis per rebuild pass, while the aspect fitter resizes at once and guards against
 * the size changes it causes itself.
 */
#include "engine/layout/fitters.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tessaly::engine {

void ContentSizeFitter::Describe(base::Fields& fields) {
  fields.Optional("width", _widthFit);
  fields.Optional("height", _heightFit);
}

void ContentSizeFitter::ApplyLayout(Axis axis) {
  if (Fit(axis) == SizeFit::Unconstrained) return;
  const LayoutSizes sizes = MeasureLayout(GetNode(), axis);
  GetNode().SetSize(axis, Fit(axis) == SizeFit::Minimum ? sizes.minimum : sizes.preferred);
}

void AspectRatioFitter::Describe(base::Fields& fields) {
  fields.Optional("mode", _mode);
  fields.Optional("ratio", _ratio);
}

void AspectRatioFitter::SetMode(AspectMode mode) {
  _mode = mode;
  Fit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  _ratio = ratio;
  Fit();
}

void AspectRatioFitter::Fit() {
  // The negated test also rejects a NaN ratio. The flag is set last, so the earlier exits leave it
  // untouched; while it is set, size callbacks caused by this fit return here instead of
  // recursing.
  if (!IsActiveAndEnabled() || !(_ratio > 0) || std::exchange(_isFitting, true)) return;
  Node& node = GetNode();
  switch (_mode) {
    case AspectMode::None:
      break;
    case AspectMode::WidthControlsHeight:
      node.SetSize(Axis::Vertical, node.Size().x / _ratio);
      break;
    case AspectMode::HeightControlsWidth:
      node.SetSize(Axis::Horizontal, node.Size().y * _ratio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
      FitToParent();
      break;
  }
  _isFitting = false;
}

void AspectRatioFitter::FitToParent() {
  Node& node = GetNode();
  if (!node.Parent()) return;
  const Vec2 room = node.Parent()->Size();
  // For a 200 by 100 parent and a ratio of 1, fitting gives a width of 100 and enveloping gives
  // 200.
  const float width =
      _mode == AspectMode::FitInParent ? std::min(room.x, room.y * _ratio) : std::max(room.x, room.y * _ratio);
  // Stretched anchors make every resize of the parent a resize of this node, which brings the fitter back.
  node.SetAnchors({0, 0}, {1, 1});
  node.SetAnchoredPosition({});
  // With stretched anchors the size delta is added to the parent's size, so a 100 by 100 result in
  // a 200 by 100 parent needs (-100, 0).
  node.SetSizeDelta(Vec2{width, width / _ratio} - room);
}

}  // namespace tessaly::engine
