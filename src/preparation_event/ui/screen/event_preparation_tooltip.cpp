/*
 * Shows one text bubble at a world point and takes it away again. ShowTooltip measures the text,
 * clamps the anchor point to the parent, shifts the content inwards, then starts a sequence that
 * ends in HideTooltip. Both methods keep their running tween in the same field and kill the
 * previous one first, so a rise and a fall never compete for the same node.
 */
#include "preparation_event/ui/screen/event_preparation_tooltip.h"

#include <algorithm>

#include "base/fields.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::preparation_event {

namespace Tweens = engine::Tweens;

void EventPreparationTooltip::Describe(base::Fields& fields) {
  fields.Required("parentRect", _parentRect);
  fields.Required("contentRect", _contentRect);
  fields.Optional("contentSizeFitter", _contentSizeFitter);
  fields.Required("tooltipFadeGroup", _tooltipFadeGroup);
  fields.Required("text", _text);
  fields.Optional("positionOffset", _positionOffset);
  fields.Optional("offsetFromParentSide", _offsetFromParentSide);
  fields.Optional("arrowOffset", _arrowOffset);
  fields.Optional("maxWidth", _maxWidth);
}

void EventPreparationTooltip::OnCreate() {
  _tooltipFadeGroup->SetAlpha(0);
}

void EventPreparationTooltip::ShowTooltip(const presentation::OutsideText& text, engine::Vec2 position,
                                          engine::Vec2 additionalOffset) {
  _isShown = true;
  // Back to the preferred width first, since an earlier long text may have left the fitter
  // unconstrained at the maximum width.
  if (_contentSizeFitter) _contentSizeFitter->SetFit(engine::Axis::Horizontal, engine::SizeFit::Preferred);
  presentation::ShowOutsideText(*_text, text, presentation::LocalizationControllerBase::Instance().get());
  // The size read next is that of the new text only after this rebuild.
  engine::RebuildLayoutNow(*_contentRect);
  if (_contentRect->Size().x > _maxWidth) {
    if (_contentSizeFitter) _contentSizeFitter->SetFit(engine::Axis::Horizontal, engine::SizeFit::Unconstrained);
    _contentRect->SetSize(engine::Axis::Horizontal, _maxWidth);
    engine::RebuildLayoutNow(*_contentRect);
  }

  engine::Node& rect = GetNode();
  rect.SetWorldPosition(position);
  engine::Vec2 at = rect.AnchoredPosition() + additionalOffset + _positionOffset;
  const engine::Vec2 parent = _parentRect->Size();
  const float margin = _arrowOffset + _offsetFromParentSide;
  // With the defaults the margin is 12 + 16 = 28, so a point at x = 10 moves to 28. The inner max
  // keeps the upper bound from falling below the lower one in a narrow parent, which std::clamp
  // requires.
  at.x = std::clamp(at.x, margin, std::max(margin, parent.x - margin));
  at.y = std::min(at.y, parent.y);

  // The bubble slides inwards where it would cross a side; the arrow stays at the point.
  _contentRect->SetLocalPosition({});
  const float width = _contentRect->Size().x;
  // Free space on each side, negative when the bubble crosses it. At x = 28 and width 260, left is
  // 28 - 130 - 16 = -118, so the content moves 118 to the right and its edge ends 16 from the
  // side.
  const float left = at.x - width / 2 - _offsetFromParentSide;
  const float right = parent.x - (at.x + width / 2) - _offsetFromParentSide;
  if (left < 0 && right > 0) _contentRect->SetLocalPosition({-left, 0});
  if (left > 0 && right < 0) _contentRect->SetLocalPosition({right, 0});

  rect.SetAnchoredPosition(at - engine::Vec2{0, kRise});
  _tooltipFadeGroup->SetAlpha(0);
  _sequence.Kill();
  engine::Sequence sequence(*this);
  sequence.Append(Tweens::Fade(*_tooltipFadeGroup, 1, kShowSeconds).Eased(engine::Ease::OutBack));
  sequence.Join(Tweens::Move(rect, at, kShowSeconds).Eased(engine::Ease::OutBack));
  sequence.Wait(kStaySeconds);
  sequence.OnComplete(*this, [this] {
    // Cleared before hiding, so that HideTooltip doesn't kill the sequence whose completion is
    // still running.
    _sequence = {};
    HideTooltip();
  });
  _sequence = sequence;
}

void EventPreparationTooltip::HideTooltip() {
  // A repeated call returns here and doesn't restart the fall.
  if (!_isShown) return;
  _isShown = false;
  _sequence.Kill();
  engine::Node& rect = GetNode();
  engine::Sequence sequence(*this);
  sequence.Append(Tweens::Fade(*_tooltipFadeGroup, 0, kShowSeconds).Eased(engine::Ease::OutCubic));
  sequence.Join(
      Tweens::Move(rect, rect.AnchoredPosition() - engine::Vec2{0, kRise}, kShowSeconds).Eased(engine::Ease::OutCubic));
  _sequence = sequence;
}

}  // namespace tessaly::preparation_event
