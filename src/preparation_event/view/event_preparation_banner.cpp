/*
 * Connects a menu banner to its event and leaves the behaviour that differs between VIP and
 * ordinary events to a strategy object. Configure finds the event through the provider that
 * offered the banner and picks the strategy. Show, Hide and OnClick depend on that result, and
 * without an event Show merely reports that it is done. Dates that cannot be shown make the banner
 * hide itself and keep a later Show from animating it in.
 */
#include "preparation_event/view/event_preparation_banner.h"

#include "base/fields.h"
#include "engine/widgets/button.h"
#include "events/conditions/common_event_onboarding_controller.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "events/ui/common_ui_timer.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/helpers/error_list.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/sub_controllers/sub_controller_banner.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "preparation_event/ui/banner/event_preparation_banner_strategies.h"

namespace tessaly::preparation_event {

// Defined here, where the strategy type is complete, because the unique_ptr member cannot destroy
// a type that is only forward-declared in the header.
EventPreparationBanner::EventPreparationBanner() = default;
EventPreparationBanner::~EventPreparationBanner() = default;

void EventPreparationBanner::Describe(base::Fields& fields) {
  fields.Optional("bannerType", _bannerType);
  fields.Optional("timer", _timer);
  fields.Optional("button", _button);
  fields.Optional("playButton", _playButton);
  fields.Optional("getVipButton", _getVipButton);
  fields.Optional("themedColors", _commonEventsThemedColorList);
  fields.Optional("localizedTexts", _commonEventsLocalizedTextList);
  fields.Optional("offeredBy", _offeredBy);
}

// Both faces are checked before finishing, so one call can report two missing nodes. A balance
// that is not VIP adds no errors.
bool EventPreparationBanner::IsDataValid(const EventBalance& balance, std::string& error) const {
  ErrorList errors;
  if (balance.IsVip()) {
    if (!_playButton) errors.Add("play_button_null");
    if (!_getVipButton) errors.Add("get_vip_button_null");
  }
  return errors.Finish(error);
}

void EventPreparationBanner::Configure(base::Ref<events::IBannerHolder> bannerHolder, std::uint32_t eventId) {
  EventBannerBase::Configure(std::move(bannerHolder), eventId);
  if (!_offeredBy) return;
  EventPreparationController* controller = &_offeredBy->Controller();
  _soundController = &controller->Sounds();
  _event = controller->Processor().GetEvent(eventId);
  // A banner made for an event that has left the list meanwhile shows its art and does nothing else.
  if (!_event) return;
  const EventBalancePtr balance = _event->Packages().Data().Balance();
  // A missing balance falls through to the default strategy.
  if (balance && balance->IsVip()) {
    _strategy = std::make_unique<EventPreparationBannerStrategyVip>(*this, _event, *controller);
  } else {
    _strategy = std::make_unique<EventPreparationBannerStrategyDefault>(*this, _event, *controller);
  }
  _strategy->Initialize(eventId);
  if (_commonEventsThemedColorList) {
    _commonEventsThemedColorList->Initialize(kEventTypeId, eventId, _event->Services().themes);
    _commonEventsThemedColorList->SetEnabled(true);
  }
  for (const auto& text : _commonEventsLocalizedTextList) {
    if (text) text->Initialize(kEventTypeId, eventId, _event->Services().translations);
  }
}

void EventPreparationBanner::Show(base::Action onDone) {
  if (!_event) {
    base::Invoke(onDone);
    return;
  }
  // Read before SetBannerShown records this showing, since the holder is to animate only when the
  // banner had not been shown earlier.
  const bool wasShown = _event->EventData().IsBannerShown();
  _event->SetBannerShown(_bannerType.empty() ? kStandardBannerType : std::string_view(_bannerType));
  // From Configure until OnDestroy a non-null event comes with a strategy, so no separate test is
  // needed here.
  _strategy->OnStateChanged(_event->State());
  // The key is the event id as text, the same one that ShowDates uses. A refused banner still
  // calls onDone, so the caller is not left waiting.
  if (_dates.IsRefused(std::to_string(EventId()))) {
    base::Invoke(onDone);
    return;
  }
  if (Holder()) {
    Holder()->DoAnimationShow(!wasShown, std::move(onDone));
  } else {
    base::Invoke(onDone);
  }
}

// An event finished by its time skips the base class's hide, stops the timer fully and completes
// at once; otherwise the full stop waits until the hide has ended.
void EventPreparationBanner::Hide(base::Action onDone) {
  if (_timer) _timer->StopTimer(false);
  if (_event && _event->FinishEventStrategy().IsAutoFinishedByTime()) {
    if (_timer) _timer->StopTimer(true);
    base::Invoke(onDone);
    return;
  }
  // The callback holds its own copies of the timer reference and onDone instead of capturing the
  // banner, so it does not read the banner's members when it runs.
  EventBannerBase::Hide([timer = _timer, onDone = std::move(onDone)] {
    if (timer) timer->StopTimer(true);
    base::Invoke(onDone);
  });
}

void EventPreparationBanner::ShowDates(const std::function<void()>& show) {
  if (!_dates.TryUpdate(std::to_string(EventId()), show)) Hide({});
}

void EventPreparationBanner::OnSubscribe() {
  if (_button) _button->Clicked.Subscribe(this, &EventPreparationBanner::OnClick);
}

void EventPreparationBanner::OnUnsubscribe() {
  if (_button) _button->Clicked.Unsubscribe(this, &EventPreparationBanner::OnClick);
  if (_strategy) _strategy->OnUnsubscribe();
}

// The onboarding hears of the tap and the sound plays before the strategy acts on it.
void EventPreparationBanner::OnClick() {
  if (!_event || !_strategy) return;
  _event->Onboarding().BannerClick();
  if (_soundController) _soundController->PlayClickSound(_event->EventId());
  _strategy->OnClick();
}

// The strategy was built with a reference to this banner, so it is told to end and released here.
// The null tests in OnClick and OnUnsubscribe cover calls that arrive later.
void EventPreparationBanner::OnDestroy() {
  if (_strategy) _strategy->OnDestroy();
  _strategy.reset();
}

}  // namespace tessaly::preparation_event
