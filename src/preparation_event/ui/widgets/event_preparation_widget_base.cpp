/*
 * Ties a win-screen widget to the event handed to it and keeps a countdown to that event's finish
 * while the widget is on screen. Initialize resolves the event, its controller and the sounds.
 * Subscribe, Unsubscribe, Show and Hide then test IsConfigured, so a widget without them ignores
 * the calls. Show starts the visible timer and a wall-clock callback, and both end in StopTimer.
 */
#include "preparation_event/ui/widgets/event_preparation_widget_base.h"

#include "base/fields.h"
#include "core/extensions/date_times.h"
#include "core/utils/z_time.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "events/toolkit/localization/event_translations.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "events/ui/common_ui_timer.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::preparation_event {

void EventPreparationWidgetBase::Describe(base::Fields& fields) {
  fields.Required("fadeGroup", _fadeGroup);
  fields.Required("contentRect", _contentRect);
  fields.Optional("title", _title);
  fields.Optional("timer", _timer);
  fields.Required("actionButton", _actionButton);
  fields.Optional("localizedTexts", _localizedTexts);
  fields.Optional("themedColors", _commonEventsThemedColorList);
}

void EventPreparationWidgetBase::Initialize(const std::any& data) {
  EventWinScreenWidgetBase::Initialize(data);
  // The pointer form of any_cast gives null instead of throwing when the data holds another type.
  // The event, controller and sounds then all become null, and the method returns before it
  // reaches the timer or texts.
  const auto* event = std::any_cast<std::shared_ptr<PreparationEvent>>(&data);
  _event = event ? *event : nullptr;
  const base::Ref<SubControllerUi> door = _event ? _event->Services().ui : nullptr;
  _controller = door ? &door->Controller() : nullptr;
  _soundController = _controller ? &_controller->Sounds() : nullptr;
  if (!IsConfigured()) return;
  const std::uint32_t eventId = _event->EventId();
  if (_timer) _controller->Ui().InitializeCountdown(*_timer, eventId, nullptr);
  // An empty title leaves the text that the graphic already has.
  if (const auto title = _controller->Ui().GetEventTitle(eventId); _title && !title.IsEmpty()) {
    const auto& translations = _event->Services().translations;
    const auto texts = translations ? translations->ApplicationTexts() : nullptr;
    presentation::ShowOutsideText(*_title, title, texts.get());
  }
  for (const auto& text : _localizedTexts) {
    if (text) text->Initialize(kEventTypeId, eventId, _event->Services().translations);
  }
  if (_commonEventsThemedColorList) {
    _commonEventsThemedColorList->Initialize(kEventTypeId, eventId, _event->Services().themes);
    _commonEventsThemedColorList->SetEnabled(true);
  }
  OnInitialized();
}

void EventPreparationWidgetBase::Subscribe() {
  if (IsConfigured() && _actionButton) _actionButton->Clicked.Subscribe(this, &EventPreparationWidgetBase::OnClick);
}

void EventPreparationWidgetBase::Unsubscribe() {
  if (IsConfigured() && _actionButton) _actionButton->Clicked.Unsubscribe(this, &EventPreparationWidgetBase::OnClick);
}

void EventPreparationWidgetBase::Show() {
  if (!IsConfigured()) return;
  EventPreparationAnalytics::WidgetShow(*_event);
  _event->EventData().SetFlag(PreparationEventFlags::IsWidgetShown, true);
  GetNode().SetActive(true);
  const std::uint32_t finishTime = _event->EventData().FinishTime();
  // The comparison is strict, so the finish second itself still counts as running: with a finish
  // of 1000, a show at 1000 starts the timer and one at 1001 stops it.
  if (core::ToUnixTimestamp(core::ZTime::Now()) > finishTime) {
    if (_timer) _timer->StopTimer(true);
  } else {
    if (_timer) _timer->StartTimer(core::FromUnixTimestamp(finishTime));
    // This second timer calls StopTimer at the finish time, so the countdown also ends if the
    // widget is still shown then.
    if (const auto timers = Timers()) {
      _timerData = timers->SetupTimer(core::FromUnixTimestamp(finishTime),
                                      core::TimerCallback::Of(this, &EventPreparationWidgetBase::StopTimer));
    }
  }
  OnShown();
  OnShow.Raise();
}

// OnHide is raised while the countdown still runs, and OnHidden comes last; Show has the opposite
// order, with OnShown before OnShow.
void EventPreparationWidgetBase::Hide() {
  if (!IsConfigured()) return;
  OnHide.Raise();
  StopTimer();
  OnHidden();
}

// Serves both as the finish callback and as clean-up. Clearing the handle makes a repeated call
// harmless to the timer service, for example a Hide after the callback has already fired.
void EventPreparationWidgetBase::StopTimer() {
  if (_timer) _timer->StopTimer(true);
  if (!_timerData) return;
  if (const auto timers = Timers()) timers->StopTimer(_timerData);
  _timerData = nullptr;
}

base::Ref<core::WallClockTimers> EventPreparationWidgetBase::Timers() const {
  if (!_event || !_event->Services().timers) return nullptr;
  return _event->Services().timers();
}

void EventPreparationWidgetBase::PlayClickSound() const {
  if (_soundController) _soundController->PlayClickSound(_event->EventId());
}

// Uses _controller and _event untested, so the widget must be configured. Button clicks meet this,
// because Subscribe attaches OnClick only to a configured widget.
void EventPreparationWidgetBase::OpenEventScreen() const {
  // The screen's back button then returns to this win screen rather than to the menu.
  _controller->Ui().OpenEventScreen(_event->EventId(), "widget", true);
}

}  // namespace tessaly::preparation_event
