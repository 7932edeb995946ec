/*
 * Runs the finish popup from opening to close. Open stores the settings, reports the screen and
 * sets the width; ShowLogic then fills in the texts, makes the content and timer from their
 * templates and passes the measured heights to the scaler. The button and the back key share one
 * handler, which reports the press and asks the window manager to go back. The settings outlive
 * the hiding, so AfterHide can still call OnClosed from them.
 */
#include "events/ui/common_finish_popup_vc.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/ui/common_finish_popup_content.h"
#include "events/ui/common_finish_popup_scaler.h"
#include "events/ui/common_finish_popup_timer.h"
#include "events/ui/common_popup_sorting.h"
#include "presentation/localization/localization_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::events {

using Analytics = EventsCoreAnalytics;

void CommonFinishPopupVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("title", _title);
  fields.Required("text", _text);
  fields.Required("buttonText", _buttonText);
  fields.Required("scaler", _scaler);
  fields.Required("button", _button);
  fields.Required("contentHolder", _contentHolder);
  fields.Required("timerHolder", _timerHolder);
  fields.Required("timerTemplate", _timerTemplate);
  fields.Optional("canvas", _canvas);
}

std::string CommonFinishPopupVc::ScreenId() const {
  if (_settings && _settings->ScreenId) return *_settings->ScreenId;
  return std::string(kDefaultScreenId);
}

std::string CommonFinishPopupVc::AnalyticsScreen() const {
  // An empty id counts as none here, while ScreenId returns it as it is. The fallback depends on
  // the timer flag: time over with it, a win without it.
  if (_settings && _settings->ScreenId && !_settings->ScreenId->empty()) return *_settings->ScreenId;
  const bool timeOver = _settings && _settings->AddTimerElapsed;
  return std::string(base::EnumName(timeOver ? Analytics::EventScreenType::g_event_time_over
                                             : Analytics::EventScreenType::g_event_win));
}

void CommonFinishPopupVc::Open(CommonFinishPopupSettings settings) {
  MarkOpened();
  // Stored before anything else reads it: AnalyticsScreen below and ShowLogic both work from
  // _settings, not from the argument.
  _settings = std::move(settings);
  ApplySorting(_canvas, _settings->IsOverrideSorting, _settings->SortingIndex);
  const Analytics::Name placement =
      _settings->OpenPlacement ? Analytics::Name(*_settings->OpenPlacement) : Analytics::Name(std::nullopt);
  Analytics::Screen(_settings->AnalyticsEventMeta, AnalyticsScreen(), placement, _settings->Segment,
                    _settings->Additions);
  _scaler->ConfigureWidth(&GetNode());
  base::Invoke(_settings->OnOpen);
}

void CommonFinishPopupVc::ShowLogic(base::Action onComplete) {
  CommonEventCorePopupVcBase::ShowLogic(std::move(onComplete));
  if (!_settings) return;
  const CommonFinishPopupSettings& settings = *_settings;

  _title.Show(settings.LocalizedTitle);
  _text.Show(settings.LocalizedText);

  // A reopened popup makes its content anew, from the settings of this opening.
  ClearContent();
  float contentHeight = 0;
  if (settings.PopupContentTemplate) {
    _content = &engine::Instantiate(*settings.PopupContentTemplate, _contentHolder);
    // The id is set before the content is shown, so that ShowAndGetHeight can already use
    // EventId().
    _content->SetEventId(settings.AnalyticsEventMeta.EventId);
    contentHeight = _content->ShowAndGetHeight();
  }
  // Stays 0 without a timer row; the scaler gets the flag as well and then uses its plain gap
  // before the text.
  float timerHeight = 0;
  if (settings.AddTimerElapsed) {
    _timer = &engine::Instantiate(*_timerTemplate, _timerHolder);
    timerHeight = _timer->SetText(settings.LocalizedTimer);
  }
  presentation::ShowOutsideText(*_buttonText, settings.LocalizedButton,
                                presentation::LocalizationControllerBase::Instance().get());
  // Comes last because it needs the title and text already shown and the heights that the content
  // and the timer returned.
  _scaler->ConfigureHeight(_title.PreferredHeight(), contentHeight, _text.PreferredHeight(), settings.AddTimerElapsed,
                           timerHeight);
}

void CommonFinishPopupVc::OnButtonClicked() {
  if (_settings) {
    Analytics::ScreenAction(_settings->AnalyticsEventMeta, AnalyticsScreen(), Analytics::ScreenActionType::ok,
                            _settings->Segment, _settings->Additions);
    base::Invoke(_settings->OnButtonPressed);
  }
  // Outside the settings check, so the popup can be left even if it has no settings.
  _manager->Back();
}

void CommonFinishPopupVc::OnSubscribe() {
  _button->Clicked.Subscribe(this, &CommonFinishPopupVc::OnButtonClicked);
  _manager->SetOnEscape(base::Guard(this, &CommonFinishPopupVc::OnButtonClicked));
}

void CommonFinishPopupVc::OnUnsubscribe() {
  _button->Clicked.Unsubscribe(this, &CommonFinishPopupVc::OnButtonClicked);
  // Matches the handler set in OnSubscribe; left in place, the back key would still lead to this
  // popup's button after it stopped listening.
  _manager->SetOnEscape(nullptr);
}

void CommonFinishPopupVc::AfterHide() {
  // OnClosed runs before the content's own AfterHide. The content isn't destroyed here but at the
  // next ShowLogic, so it is still there for this call.
  if (IsRealHide()) {
    if (_settings) base::Invoke(_settings->OnClosed);
    if (_content) _content->AfterHide();
  }
}

void CommonFinishPopupVc::ClearContent() {
  // The two are checked apart, since an opening may make either one without the other. The
  // references are reset so that the next opening can't reach or destroy the old nodes again.
  if (_content) _content->GetNode().Destroy();
  if (_timer) _timer->GetNode().Destroy();
  _content = nullptr;
  _timer = nullptr;
}

}  // namespace tessaly::events
