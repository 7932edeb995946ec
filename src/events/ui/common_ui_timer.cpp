/*
 * Runs an event's countdown label on a countdown component added to the same node. Initialize
 * supplies the formatter and StartTimer the finish time; from then on ticks check that the root
 * still exists, and text changes resize the text and its root. A resize that falls due while the
 * component is disabled is remembered and done on enabling.
 */
#include "events/ui/common_ui_timer.h"

#include "base/fields.h"
#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/toolkit/localization/timer_formatter.h"
#include "ui/countdown/countdown.h"

namespace tessaly::events {

void CommonUiTimer::Describe(base::Fields& fields) {
  fields.Optional("root", _root);
  fields.Required("text", _text);
  fields.Optional("textRt", _textRt);
  fields.Optional("additionalWidth", _additionalWidth);
  fields.Optional("isNeedChangeSize", _isNeedChangeSize);
}

void CommonUiTimer::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays,
                               std::string keyHours, std::string keyMinutes, std::string keySeconds,
                               std::shared_ptr<ITimerFormatter> formatter,
                               std::shared_ptr<const IEventTranslations> translations) {
  _eventType = eventType;
  _eventId = eventId;
  _name = GetNode().Name();
  // The translations are used only when the caller passes no formatter; either way the keys go to
  // the formatter chosen here.
  _formatter = formatter ? std::move(formatter) : std::make_shared<TimerFormatter>(std::move(translations));
  _formatter->Initialize(eventType, eventId, std::move(keyDays), std::move(keyHours), std::move(keyMinutes),
                         std::move(keySeconds));
}

void CommonUiTimer::StartTimer(base::DateTime finishDate) {
  // Stopping comes before the root check, so a start that fails for want of a root still ends the
  // earlier count. Passing false leaves the root's visibility alone.
  StopTimer(false);
  if (!_root) return ReportMissingRoot("Try start (show) timer without root object");
  _root->SetActive(true);
  _finishTime = finishDate;
  if (_text.Text) _text.Text->GetNode().SetActive(true);
  _text.ApplyFont();
  Countdown().RunUntil(finishDate);
}

void CommonUiTimer::StopTimer(bool andHide) {
  if (andHide && _root) _root->SetActive(false);
  // The countdown does not exist until the first successful start, so stopping before that is
  // harmless.
  if (_timer) _timer->Stop();
}

bool CommonUiTimer::IsRunning() const {
  return _timer && _timer->IsRunning();
}

void CommonUiTimer::OnEnable() {
  _isEnabled = true;
  // The exchange clears the flag as it reads it, so one postponed resize runs once.
  if (std::exchange(_needFixSize, false)) UpdateWidth();
}

ui::Countdown& CommonUiTimer::Countdown() {
  // Creating the countdown only once also keeps the two subscriptions single across restarts.
  if (!_timer) {
    ui::Countdown& countdown = GetNode().AddComponent<ui::Countdown>();
    countdown.SetTicks(ui::CountdownTicks::EverySecond);
    countdown.Ticking.Subscribe(this, &CommonUiTimer::OnTicking);
    countdown.TextChanged.Subscribe(this, &CommonUiTimer::UpdateWidth);
    _timer = base::Ref<ui::Countdown>(&countdown);
  }
  // Without a formatter nothing is written.
  _timer->SetLabel(_formatter ? _text.Text : nullptr);
  // Set at each start, so a formatter given by a later Initialize takes effect at the next
  // StartTimer.
  _timer->SetFormatter(_formatter);
  return *_timer;
}

void CommonUiTimer::OnTicking() {
  // The root was present at the start but may go away during the count; stopping here keeps the
  // report from repeating every second.
  if (_root) return;
  ReportMissingRoot("Try timer iteration without root object");
  _timer->Stop();
}

void CommonUiTimer::UpdateWidth() {
  if (!_isNeedChangeSize || !_text.Text) return;
  if (!_isEnabled) {
    _needFixSize = true;
    return;
  }
  const float width = _text.Text->PreferredWidth();
  if (_textRt) _textRt->SetSize(engine::Axis::Horizontal, width);
  // The root gets the extra width and the text node does not: a text 80 wide makes the root 80 +
  // 24 = 104 by default.
  if (_root) _root->SetSize(engine::Axis::Horizontal, width + _additionalWidth);
}

void CommonUiTimer::ReportMissingRoot(std::string_view message) const {
  EventsCoreAnalytics::GameHandledExceptionInternal(base::Format("UiTimer_{0}_{1}", _eventType, _eventId),
                                                    platform::HandledExceptionReason::no_data, _name, message);
}

}  // namespace tessaly::events
