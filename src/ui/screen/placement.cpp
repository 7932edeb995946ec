/*
 * Places nodes by height inside their parent. One component reads two border nodes on every update
 * and, after its first placement, acts again when either has moved; the other works from a
 * percentage when it starts, when a setting changes and when the orientation changes. Both hand a
 * height above the parent's bottom edge to one helper, which turns it into an anchored position.
 */
#include "ui/screen/placement.h"

#include <cmath>

#include "core/extensions/enums.h"
#include "engine/scene/node.h"
#include "ui/screen/safe_area.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::ui {
namespace {

/// Puts the node's pivot that far above its parent's bottom edge.
void PlaceAtHeight(engine::Node& node, float y) {
  // Anchored positions count from the anchor, so its height is taken off: in a parent 1000 high
  // with the anchor at 0.5, a y of 300 becomes -200.
  node.SetAnchoredPosition({node.AnchoredPosition().x, y - node.Parent()->Size().y * node.AnchorMin().y});
}

}  // namespace

void CenterRectTransform::Describe(base::Fields& fields) {
  fields.Optional("topBorder", _topBorder);
  fields.Optional("bottomBorder", _bottomBorder);
}

void CenterRectTransform::Update() {
  constexpr float kLeastMove = 0.01f;
  if (!_topBorder || !_bottomBorder || !GetNode().Parent()) return;
  const float topY = _topBorder->AnchoredPosition().y;
  const float bottomY = _bottomBorder->AnchoredPosition().y;
  // Compares with the positions last used, not last frame's, so slow drift adds up until it
  // counts. The flag lets the first pass through even if both borders stand at 0.
  if (_isPlaced && std::abs(topY - _previousTop) < kLeastMove && std::abs(bottomY - _previousBottom) < kLeastMove)
    return;
  _isPlaced = true;
  _previousTop = topY;
  _previousBottom = bottomY;

  const auto abovePivot = [](const engine::Node& border) { return border.Size().y * (1 - border.Pivot().y); };
  const float height = GetNode().Parent()->Size().y;
  const float top = topY + height * _topBorder->AnchorMax().y - abovePivot(*_topBorder);
  const float bottom = bottomY + height * _bottomBorder->AnchorMin().y + abovePivot(*_bottomBorder);
  PlaceAtHeight(GetNode(), (top + bottom) / 2);
}

void PercentOfParentHeight::Describe(base::Fields& fields) {
  fields.Optional("percent", _percent);
  fields.Optional("safeArea", _safeArea);
  fields.Optional("changeOnLandscape", _changeOnLandscape);
  fields.Optional("percentOnLandscape", _percentOnLandscape);
}

void PercentOfParentHeight::Recalculate() {
  if (!GetNode().Parent()) return;
  float y = CurrentPercent() * GetNode().Parent()->Size().y / 100;
  if (_safeArea) {
    // Dropping the earlier subscription first keeps repeated recalculations from stacking up
    // handlers.
    _safeArea->Applied.UnsubscribeAll(this);
    // Before its first apply the area's border has no final height, so the node is placed without
    // it and comes back here through the event.
    if (!_safeArea->IsApplied()) {
      _safeArea->Applied.Subscribe(this, &PercentOfParentHeight::Recalculate);
    } else if (_safeArea->Bottom()) {
      y += _safeArea->Bottom()->Size().y;
    }
  }
  PlaceAtHeight(GetNode(), y);
}

float PercentOfParentHeight::CurrentPercent() {
  if (!_changeOnLandscape) return _percent;
  if (!_windowsManager) {
    _windowsManager = GetNode().GetComponentInParent<IWindowsManager>();
    // Without a manager the plain percentage serves, and the next calculation looks again; once
    // found, it is kept and subscribed to a single time.
    if (!_windowsManager) return _percent;
    _windowsManager->OrientationChanged.Subscribe(this, [this](ZorScreenOrientation) { Recalculate(); });
  }
  return core::HasFlag(_windowsManager->Orientation(), ZorScreenOrientation::Portrait) ? _percent : _percentOnLandscape;
}

}  // namespace tessaly::ui
