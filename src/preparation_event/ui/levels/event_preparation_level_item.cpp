/*
 * Draws one level reward and moves it between the looks of its states, either at once or by a
 * cross-fade. New data is only stored at first; an update method then compares it with the data
 * last shown and decides whether to redraw. One sequence holds the running state animation, and
 * plain updates stand back while it is active. Nothing is drawn before `Start` has run. Progress
 * and gift scale are driven separately and are not touched by a redraw.
 */
#include "preparation_event/ui/levels/event_preparation_level_item.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "events/ui/common_events_animations.h"
#include "events/ui/common_events_themed_lists.h"
#include "preparation_event/ui/levels/level_item_transition.h"
#include "preparation_event/ui/levels/radial_progress_bar.h"

namespace tessaly::preparation_event {
namespace {

namespace Tweens = engine::Tweens;
using Graphics = std::vector<base::Ref<engine::Graphic>>;
using State = EventPreparationLevelState;

constexpr std::uint32_t kEventType = 101;
constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.2f;

bool Contains(const Graphics& graphics, const base::Ref<engine::Graphic>& graphic) {
  return std::ranges::find(graphics, graphic) != graphics.end();
}

}  // namespace

void EventPreparationLevelItemStateData::Describe(base::Fields& fields) {
  fields.Required("state", State);
  fields.Optional("graphics", Graphics);
}

void EventPreparationLevelItem::Describe(base::Fields& fields) {
  fields.Optional("commonEventsThemedColorList", _commonEventsThemedColorList);
  fields.Optional("number", _number);
  fields.Optional("radialProgressBar", _radialProgressBar);
  fields.Optional("giftBox", _giftBox);
  fields.Optional("bigIcon", _bigIcon);
  fields.Optional("smallIcon", _smallIcon);
  fields.Optional("bigBackgroundRect", _bigBackgroundRect);
  fields.Optional("smallBackgroundRect", _smallBackgroundRect);
  fields.Optional("statesData", _statesData);
  fields.Optional("additionalTransition", _additionalTransition);
  fields.Required("button", _button);
}

engine::Node* EventPreparationLevelItem::BackgroundRect() const {
  if (!_smallBackgroundRect || !_bigBackgroundRect) return nullptr;
  return _smallBackgroundRect->IsActive() ? _smallBackgroundRect.Get() : _bigBackgroundRect.Get();
}

void EventPreparationLevelItem::Start() {
  // The flag must be set before the update below, which returns early without it. Data configured
  // before the start is drawn here for the first time.
  _isStarted = true;
  if (_radialProgressBar) _radialProgressBar->Setup();
  UpdateView();
}

void EventPreparationLevelItem::Configure(std::uint32_t eventId, Data levelData,
                                          const std::shared_ptr<events::SubControllerThemes>& themes) {
  _levelData = std::move(levelData);
  if (_commonEventsThemedColorList) {
    _commonEventsThemedColorList->Initialize(kEventType, eventId, themes);
    _commonEventsThemedColorList->SetEnabled(true);
  }
}

void EventPreparationLevelItem::Subscribe(std::function<void(EventPreparationLevelItem&)> onClick) {
  // An empty handler is turned away before the flag is set, so a later call can still supply a
  // real one.
  if (_isSubscribed || !onClick) return;
  _isSubscribed = true;
  _button->Clicked.Subscribe(this, [this, onClick] { onClick(*this); });
}

void EventPreparationLevelItem::UpdateView() {
  // Pointers are compared, so a new object with equal contents is drawn again. Data that arrives
  // during an animation is not drawn by this call and needs a later one.
  if (!_isStarted || !_levelData || _levelData == _lastLevelData || _sequence.IsActive()) return;
  UpdateViewForce();
}

void EventPreparationLevelItem::SetTextAndIcons() {
  if (_number) _number->SetText(_levelData->Text);
  // The sprite is set only when both icons exist; with one missing, the other keeps its picture.
  if (_bigIcon && _smallIcon) {
    _bigIcon->SetSprite(_levelData->Icon);
    _smallIcon->SetSprite(_levelData->Icon);
  }
}

void EventPreparationLevelItem::UpdateViewForce() {
  if (!_isStarted || !_levelData) return;
  _lastLevelData = _levelData;
  SetTextAndIcons();
  const EventPreparationLevelItemStateData* shown = nullptr;
  // Other states' graphics are hidden first and the current state's are shown afterwards. A
  // graphic that serves both is switched off and on again; in the reverse order it would end up
  // hidden.
  for (const EventPreparationLevelItemStateData& entry : _statesData) {
    if (entry.State == _levelData->State) {
      shown = &entry;
      continue;
    }
    for (const base::Ref<engine::Graphic>& graphic : entry.Graphics) {
      if (graphic) graphic->GetNode().SetActive(false);
    }
  }
  // A state without an entry leaves the graphics of all listed states hidden.
  if (!shown) return;
  for (const base::Ref<engine::Graphic>& graphic : shown->Graphics) {
    if (!graphic) continue;
    graphic->GetNode().SetActive(true);
    // An earlier fade-out leaves a graphic at alpha 0, so making its node active would not be
    // enough to show it.
    graphic->SetAlpha(1);
  }
}

void EventPreparationLevelItem::UpdateViewWithAnimation() {
  if (!_isStarted || !_levelData || _levelData == _lastLevelData) return;
  SetTextAndIcons();
  // With the state unchanged, only text and icons are renewed. The data last shown is not updated
  // here, so a later `UpdateView` still sees a difference and redraws.
  if (_lastLevelData && _lastLevelData->State == _levelData->State) return;
  // A fade still running is brought to its end first, so the activity checks below see settled
  // graphics, not half-faded ones.
  StopAnimation();
  const Data last = std::exchange(_lastLevelData, _levelData);

  if (_additionalTransition) {
    const State from = last ? last->State : State::Locked;
    // An ended sequence reads as no running animation, so the completion has nothing to clear.
    std::optional<engine::Sequence> transition = _additionalTransition->GetSequence(
        from, _levelData->State, [this] { UpdateViewForce(); }, nullptr);
    // A transition that offers no sequence for this pair of states falls through to the
    // cross-fade.
    if (transition) {
      _sequence = *transition;
      return;
    }
  }

  Graphics toShow;
  for (const EventPreparationLevelItemStateData& entry : _statesData) {
    if (entry.State != _levelData->State) continue;
    for (const base::Ref<engine::Graphic>& graphic : entry.Graphics) {
      if (graphic && !Contains(toShow, graphic)) toShow.push_back(graphic);
    }
  }
  // Graphics already in `toShow` are left out, so shared ones do not flicker. Going from a state
  // with A and B to one with B and C, C fades in over 0.4 seconds, A fades out over 0.2, and B,
  // already active, stays as it is.
  Graphics toHide;
  for (const EventPreparationLevelItemStateData& entry : _statesData) {
    if (entry.State == _levelData->State) continue;
    for (const base::Ref<engine::Graphic>& graphic : entry.Graphics) {
      if (graphic && !Contains(toShow, graphic) && !Contains(toHide, graphic)) toHide.push_back(graphic);
    }
  }

  engine::Sequence sequence(*this);
  for (const base::Ref<engine::Graphic>& graphic : toShow) {
    if (graphic->GetNode().IsActive()) continue;
    graphic->SetAlpha(0);
    graphic->GetNode().SetActive(true);
    sequence.Join(Tweens::Fade(*graphic, 1, kShowSeconds));
  }
  for (const base::Ref<engine::Graphic>& graphic : toHide) {
    if (graphic->GetNode().IsActive()) sequence.Join(Tweens::Fade(*graphic, 0, kHideSeconds));
  }
  // The end state is set by the completion, which also runs when the fade is cut short.
  sequence.OnComplete(*this, [toShow, toHide] {
    for (const base::Ref<engine::Graphic>& graphic : toShow) {
      // The references are tested again because a graphic may have gone between the start of the
      // fade and its end.
      if (!graphic) continue;
      graphic->GetNode().SetActive(true);
      graphic->SetAlpha(1);
    }
    for (const base::Ref<engine::Graphic>& graphic : toHide) {
      if (!graphic) continue;
      graphic->SetAlpha(0);
      graphic->GetNode().SetActive(false);
    }
  });
  _sequence = sequence;
}

void EventPreparationLevelItem::UpdateProgress() {
  if (_radialProgressBar && _levelData) _radialProgressBar->SetProgress(_levelData->Progress);
}

void EventPreparationLevelItem::UpdateGiftScale(float scale) {
  if (_giftBox) _giftBox->GetNode().SetScale(scale);
}

std::optional<engine::Tween> EventPreparationLevelItem::GetChangeProgressSequence() {
  // Progress of 0.01 or less counts as nothing to show, and the bar keeps its present value.
  if (!_levelData || !_radialProgressBar || _levelData->Progress <= 0.01f) return std::nullopt;
  // The animation captures the bar and the target by value, so data replaced while it runs does
  // not change where it ends.
  const base::Ref<RadialProgressBar> bar = _radialProgressBar;
  const float target = _levelData->Progress;
  return Tweens::Value(*bar, bar->Progress(), target, 0.4f, [bar](float value) { bar->SetProgress(value); })
      .OnComplete(*bar, [bar, target] { bar->SetProgress(target); });
}

engine::Tween EventPreparationLevelItem::GetShowGiftSequence() {
  engine::Sequence sequence(*this);
  // Without a gift box the caller gets an empty sequence, so the result can be used the same way
  // in both cases.
  if (!_giftBox) return sequence;
  engine::Node& gift = _giftBox->GetNode();
  sequence.Append(Tweens::Scale(gift, 1, 0.3f).Eased(engine::Ease::OutBack));
  // The OutBack ease overshoots its target on the way, and the completion pins the scale to
  // exactly 1.
  sequence.OnComplete(gift, [&gift] { gift.SetScale(1); });
  return sequence;
}

void EventPreparationLevelItem::StopAnimation() {
  // Killing with completion runs the end handler, which leaves the graphics in their final state.
  _sequence.Kill(true);
  _sequence = {};
}

}  // namespace tessaly::preparation_event
