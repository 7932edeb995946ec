#include "events/ui/common_ui_timer.h"

#include "base/fields.h"
#include "base/format.h"
#include "core/utils/routine_manager.h"
#include "core/utils/z_time.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/toolkit/localization/timer_formatter.h"
#include "presentation/localization/localization_controller.h"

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
                               std::shared_ptr<ITimerFormatter> formatter) {
  _eventType = eventType;
  _eventId = eventId;
  _name = GetNode().Name();
  _formatter = formatter ? std::move(formatter) : std::make_shared<TimerFormatter>();
  _formatter->Initialize(eventType, eventId, std::move(keyDays), std::move(keyHours), std::move(keyMinutes),
                         std::move(keySeconds));
}

void CommonUiTimer::StartTimer(base::DateTime finishDate) {
  StopTimer(false);
  if (!_root) return ReportMissingRoot("Try start (show) timer without root object");
  _root->SetActive(true);
  if (_formatter) _formatter->Reset();
  _finishTime = finishDate;
  // On the shared runner, so that the count goes on while this node is hidden by its owner.
  if (const auto runner = core::RoutineManager::Instance()) _timer = runner->StartRoutine(Countdown());
  if (const auto texts = presentation::LocalizationControllerBase::Instance(); texts && _timer.IsRunning()) {
    _languageToken = texts->OnLanguageChange.Subscribe(this, &CommonUiTimer::OnLanguageChanged);
  }
}

void CommonUiTimer::StopTimer(bool andHide) {
  if (andHide && _root) _root->SetActive(false);
  _timer.Stop();
  StopListening();
}

void CommonUiTimer::OnEnable() {
  _isEnabled = true;
  if (std::exchange(_needFixSize, false)) UpdateWidth();
}

engine::Routine CommonUiTimer::Countdown() {
  if (_text.Text) _text.Text->GetNode().SetActive(true);
  _text.ApplyFont();
  for (;;) {
    if (!_root) {
      ReportMissingRoot("Try timer iteration without root object");
      break;
    }
    UpdateText();
    if (_finishTime - core::ZTime::Now() <= base::TimeSpan::Zero()) break;
    const engine::Wait second = engine::RealSeconds(1);
    co_await second;
  }
  StopListening();
}

void CommonUiTimer::UpdateText() {
  if (!_formatter || !_text.Text) return;
  std::string text;
  if (_formatter->Format(_finishTime - core::ZTime::Now(), text)) return;
  _text.Text->SetText(std::move(text));
  UpdateWidth();
}

void CommonUiTimer::UpdateWidth() {
  if (!_isNeedChangeSize || !_text.Text) return;
  if (!_isEnabled) {
    _needFixSize = true;
    return;
  }
  const float width = _text.Text->PreferredWidth();
  if (_textRt) _textRt->SetSize(engine::Axis::Horizontal, width);
  if (_root) _root->SetSize(engine::Axis::Horizontal, width + _additionalWidth);
}

void CommonUiTimer::OnLanguageChanged() {
  if (!_timer.IsRunning()) return;
  if (_formatter) _formatter->Reset();
  UpdateText();
}

void CommonUiTimer::ReportMissingRoot(std::string_view message) const {
  EventsCoreAnalytics::GameHandledExceptionInternal(base::Format("UiTimer_{0}_{1}", _eventType, _eventId),
                                                    platform::HandledExceptionReason::no_data, _name, message);
}

void CommonUiTimer::StopListening() {
  if (!_languageToken) return;
  if (const auto texts = presentation::LocalizationControllerBase::Instance()) {
    texts->OnLanguageChange.Unsubscribe(*_languageToken);
  }
  _languageToken.reset();
}

}  // namespace tessaly::events
