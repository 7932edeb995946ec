/*
 * Shows the progress towards the event's current reward as a bar with a gift box, and animates one
 * more step onto it when the event data asks for that. OnShown turns the saved flags and the
 * segment balance into _data, and LaunchAnimation builds its sequence from the same _data, so
 * showing has to come first. The sequence's completion callback puts back what the animation hid
 * or scaled, whether it ran out or was stopped. After the last reward, the bar and gift give way
 * to the completed label and checkbox.
 */
#include "preparation_event/ui/widgets/event_preparation_widget.h"

#include "base/fields.h"
#include "base/format.h"
#include "core/extensions/delays.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/text_graphic.h"
#include "engine/tween/tweens.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/ui/widgets/event_preparation_widget_progress.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::preparation_event {
namespace {

// Times count from the start of the sequence. The bar fills until 0.5, the gift flies from 0.5 to
// 0.95, the badge appears as it lands, and the next step starts at 1.0 while the button still
// pulses until 1.45. A longer fill needs a later flight start, or the two overlap.
constexpr float kFillSeconds = 0.5f;
constexpr float kFlightStart = 0.5f;
constexpr float kFlightSeconds = 0.45f;
constexpr float kArcHeight = 40;
constexpr float kBadgeAt = 0.95f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.25f;
constexpr float kNextStepAt = 1.0f;

// Parts left unset are skipped, so callers need not test the optional ones.
void SetActive(const base::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// Given a component, this switches its whole node, not just the component.
template <class T>
void SetActive(const base::Ref<T>& component, bool active) {
  if (component) component->GetNode().SetActive(active);
}

}  // namespace

void EventPreparationWidget::Describe(base::Fields& fields) {
  EventPreparationWidgetBase::Describe(fields);
  fields.Required("giftBoxAnimationTarget", _giftBoxAnimationTarget);
  fields.Required("actionButtonRect", _actionButtonRect);
  fields.Optional("badge", _badge);
  fields.Required("giftBox", _giftBox);
  fields.Required("checkbox", _checkbox);
  fields.Required("progress", _progress);
  fields.Required("completed", _completed);
  fields.Optional("buttonText", _buttonText);
  fields.Optional("buttonTextTransform", _buttonTextTransform);
  fields.Optional("buttonHorizontalLayoutGroup", _buttonHorizontalLayoutGroup);
  fields.Optional("maxButtonTextWidth", _maxButtonTextWidth);
  fields.Optional("maxButtonTextHeight", _maxButtonTextHeight);
}

void EventPreparationWidget::OnInitialized() {
  if (_buttonText && _buttonTextTransform) {
    // A label over the limit is centred in a box of fixed size. The layout group is switched off
    // first, since while enabled it could place the label itself and undo these values.
    const bool isTooWide = _buttonText->PreferredWidth() > _maxButtonTextWidth;
    if (_buttonHorizontalLayoutGroup) _buttonHorizontalLayoutGroup->SetEnabled(!isTooWide);
    if (isTooWide) {
      _buttonTextTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      _buttonTextTransform->SetSizeDelta({_maxButtonTextWidth, _maxButtonTextHeight});
      _buttonTextTransform->SetAnchoredPosition({0, 0});
    }
  }
  if (_progress) _progress->SetTexts(_event->Services().texts);
  SetIsNeedFocusForAnimation(true);
  // A first value only: OnShown reads the flag again before it clears it.
  SetHasAnimation(_event->EventData().Flag(PreparationEventFlags::NeedWidgetAnimation));
}

presentation::OutsideText EventPreparationWidget::GetProgressText(int points, int target) const {
  return _controller->Ui().Translate("um_holiday_widget_description", _event->EventId()).Format(points, target);
}

void EventPreparationWidget::OnShown() {
  EventDataController& data = _event->EventData();
  const SegmentBalancePtr segment = _event->SegmentBalance();
  const bool isWin = data.Flag(PreparationEventFlags::IsWin);
  const bool isWidgetCompleted = data.Flag(PreparationEventFlags::IsWidgetCompleted);
  // The flag is consumed by the first showing. A later one, as when the player comes back from the event screen to
  // this same win screen, shows the progress as it stands and plays nothing: no level was won in between.
  const bool isAnimated = data.Flag(PreparationEventFlags::NeedWidgetAnimation);
  SetHasAnimation(isAnimated);
  if (isAnimated) {
    data.SetFlag(PreparationEventFlags::NeedWidgetAnimation, false);
    // With IsWin set, the segment counts as played to its end: one of 10 levels gives 10, whatever
    // the current index is.
    const int level = isWin && segment ? segment->LevelsCount() : _event->CurrentLevelIndex();
    _data = segment ? AnimatedWidgetProgress(*segment, level, isWidgetCompleted) : WidgetProgress{};
  } else {
    _data = segment ? PlainWidgetProgress(*segment, _event->CurrentLevelIndex(), isWin, isWidgetCompleted)
                    : WidgetProgress{};
  }
  SetActive(_badge, data.Flag(PreparationEventFlags::NeedBadgeOnWidget));
  // The badge above shows the flag as it stood before this showing. New awards raise it for later
  // showings; in this one the animation brings the badge in when the gift lands.
  if (_data.isNewAwards) data.SetFlag(PreparationEventFlags::NeedBadgeOnWidget, true);
  ShowCompleted(_data.isCompleted);
  if (_data.isCompleted) return;
  // The bar learns its width from the layout, which the win screen settles within this frame.
  core::DelayFrames(*this,
                    base::Guard(this,
                                [this] {
                                  // A widget hidden during that frame is left alone. The values
                                  // are read from _data when this runs, not when it was scheduled.
                                  if (!GetNode().IsActiveInHierarchy()) return;
                                  _progress->Configure(_data.itemProgress, _data.itemTarget,
                                                       GetProgressText(_data.itemProgress, _data.itemTarget));
                                }),
                    1);
}

void EventPreparationWidget::ShowCompleted(bool isCompleted) {
  SetActive(_progress, !isCompleted);
  SetActive(_giftBox, !isCompleted);
  SetActive(_completed, isCompleted);
  SetActive(_checkbox, isCompleted);
}

// With nothing to play this returns at once, and onComplete is not called.
void EventPreparationWidget::LaunchAnimation(base::Action onComplete) {
  if (!IsConfigured() || !HasAnimation() || _data.isCompleted) return;
  // Ending an earlier run first restores the gift box and destroys its flying copy, before a new
  // copy is taken from that box.
  StopAnimation();
  // _data holds the progress before this step, so the bar grows by one: shown as 2 of 3, it fills
  // to 3 of 3.
  const int points = _data.itemProgress + 1;
  const engine::Sequence sequence(this);
  sequence.Append(_progress->GetSetProgressSequence(points, kFillSeconds, GetProgressText(points, _data.itemTarget)));
  if (_data.isNewAwards) {
    // The copy is taken while the box is still visible, as it would otherwise start out
    // transparent and at zero scale. It hangs under the target, so it is moved back over the
    // original by world position.
    engine::Node& copy = engine::Instantiate(_giftBox->GetNode(), _giftBoxAnimationTarget);
    copy.SetWorldPosition(_giftBox->GetNode().WorldPosition());
    _giftCopy = &copy;
    _giftBox->SetAlpha(0);
    _giftBox->GetNode().SetScale(0);
    AppendGiftFlight(sequence, copy);
    if (_data.isLastItem && points == _data.itemTarget) {
      // Set while the sequence is being built, so stopping the animation early cannot lose the
      // completed state.
      _event->EventData().SetFlag(PreparationEventFlags::IsWidgetCompleted, true);
      AppendCompletion(sequence);
    } else {
      AppendNextReward(sequence);
    }
  }
  // Also when the animation is stopped early, which completes it; the widget may be going then.
  sequence.OnComplete([this, onComplete = std::move(onComplete)] {
    if (_giftBox) {
      _giftBox->SetAlpha(1);
      _giftBox->GetNode().SetScale(1);
    }
    // After a completion the bar is inactive as well as faded; without its alpha back, a later
    // showing would activate an invisible bar.
    if (_progress && _progress->FadeGroup()) _progress->FadeGroup()->SetAlpha(1);
    if (_completed) _completed->SetAlpha(1);
    if (_checkbox) {
      _checkbox->SetAlpha(1);
      _checkbox->GetNode().SetScale(1);
    }
    // The member is cleared before the copy is destroyed, so no reference to it stays behind.
    if (const base::Ref<engine::Node> copy = std::exchange(_giftCopy, nullptr)) copy->Destroy();
    base::Invoke(onComplete);
  });
  _sequence = sequence;
}

// The arc is made of separate tweens: a steady sideways move in world space, and a local rise and
// fall of half the flight each. A copy at height 10 climbs to 50 and comes back to 10.
void EventPreparationWidget::AppendGiftFlight(const engine::Sequence& sequence, engine::Node& copy) {
  const float risen = copy.LocalPosition().y + kArcHeight;
  const float landed = copy.LocalPosition().y;
  const auto image = copy.GetComponent<engine::Image>();
  sequence.Insert(kFlightStart,
                  engine::Tweens::MoveWorldX(copy, _giftBoxAnimationTarget->WorldPosition().x, kFlightSeconds)
                      .Eased(engine::Ease::InOutSine));
  sequence.Insert(kFlightStart,
                  engine::Tweens::MoveLocalY(copy, risen, kFlightSeconds / 2).Eased(engine::Ease::OutSine));
  sequence.Insert(kFlightStart + kFlightSeconds / 2,
                  engine::Tweens::MoveLocalY(copy, landed, kFlightSeconds / 2).Eased(engine::Ease::InSine));
  // Shrinking starts at the top of the arc, at 0.725, and lasts a full flight time, so the copy is
  // gone at 1.175, a little after it lands.
  sequence.Insert(kFlightStart + kFlightSeconds / 2,
                  engine::Tweens::Scale(copy, 0, kFlightSeconds).Eased(engine::Ease::Linear));
  if (image) {
    sequence.Insert(kFlightStart + kFlightSeconds / 2,
                    engine::Tweens::Fade(image, 0, kFlightSeconds).Eased(engine::Ease::Linear));
  }
  sequence.CallAt(kBadgeAt, [this] { SetActive(_badge, true); });
  // Two loops make one pulse, up to 1.15 and back. An odd count would leave the button enlarged.
  sequence.Insert(kBadgeAt, engine::Tweens::Scale(*_actionButtonRect, kPulseScale, kPulseSeconds)
                                .Eased(engine::Ease::InOutQuad)
                                .Looped(2, engine::LoopMode::BackAndForth));
}

void EventPreparationWidget::AppendCompletion(const engine::Sequence& sequence) {
  // Both parts are activated fully transparent, so they do not flash up before their fade starts
  // at 1.25.
  sequence.CallAt(kNextStepAt, [this] {
    SetActive(_completed, true);
    SetActive(_checkbox, true);
    _completed->SetAlpha(0);
    _checkbox->SetAlpha(0);
    _checkbox->GetNode().SetScale(0);
  });
  if (_progress->FadeGroup()) {
    sequence.Insert(kNextStepAt, engine::Tweens::Fade(_progress->FadeGroup(), 0, 0.25f).Eased(engine::Ease::OutBack));
  }
  // 1.25 is the next step's start plus the bar's fade of 0.25, so the bar is switched off only
  // once it has faded. Changing either time means changing this one.
  sequence.CallAt(1.25f, [this] {
    SetActive(_progress, false);
    SetActive(_giftBox, false);
  });
  sequence.Insert(1.25f, engine::Tweens::Fade(_completed, 1, 0.3f).Eased(engine::Ease::OutBack));
  sequence.Insert(1.25f, engine::Tweens::Scale(_checkbox->GetNode(), 1, 0.3f).Eased(engine::Ease::OutBack));
  sequence.Insert(1.25f, engine::Tweens::Fade(_checkbox, 1, 0.3f).Eased(engine::Ease::OutBack));
}

void EventPreparationWidget::AppendNextReward(const engine::Sequence& sequence) {
  const int target = _data.nextItemTarget;
  // The bar starts over empty, over the next reward's levels.
  sequence.CallAt(kNextStepAt, [this, target] { _progress->Configure(0, target, GetProgressText(0, target)); });
  // The original box, hidden at launch, returns as the next reward's gift. OutBack takes it
  // slightly past full size before it settles.
  sequence.Insert(kNextStepAt, engine::Tweens::Scale(_giftBox->GetNode(), 1, 0.3f).Eased(engine::Ease::OutBack));
  sequence.Insert(kNextStepAt, engine::Tweens::Fade(_giftBox, 1, 0.3f).Eased(engine::Ease::OutBack));
}

void EventPreparationWidget::StopAnimation() {
  // Killing with true completes the sequence, so the callback set in LaunchAnimation still cleans
  // up and calls onComplete.
  if (_sequence) _sequence.Kill(true);
  _sequence = {};
}

void EventPreparationWidget::OnClick() {
  EventPreparationAnalytics::WidgetAction(*_event);
  PlayClickSound();
  // Only the badge's node is hidden here; the saved flag is left as it is.
  SetActive(_badge, false);
  OpenEventScreen();
}

void EventPreparationWidget::OnDestroy() {
  // Stopped before the base is torn down, because the completion callback still uses the widget's
  // parts.
  StopAnimation();
  EventPreparationWidgetBase::OnDestroy();
}

}  // namespace tessaly::preparation_event
