/*
 * Runs the window that announces the end of an event and then retires that event. Open records the
 * event's identity and the settings and writes the texts; ShowLogic then builds the body and lays
 * out the parts. The window is closed by its button, by Escape or from outside through HideLogic,
 * and all these ways meet in Finish, whose flag lets the event be retired once per showing. The
 * caller's callback is run after that, from a local copy.
 */
#include "liveops/ui/finish/event_finished_pop_up_vc.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/core/live_ops_services.h"
#include "liveops/ui/finish/live_ops_finish_layout.h"
#include "liveops/ui/finish/live_ops_finish_popup_items.h"
#include "liveops/ui/localization/live_ops_localization.h"
#include "liveops/ui/popups/live_ops_event_resources_manager.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/labels/localized_text_font.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::liveops {
namespace {

struct FinishTexts {
  LiveOpsLKeys title, message, button;
};

FinishTexts TextsOf(EventFinishStatus status) {
  switch (status) {
    case EventFinishStatus::All:
      return {LiveOpsLKeys::liveops_completed_title, LiveOpsLKeys::liveops_completed_text,
              LiveOpsLKeys::liveops_completed_button_ok};
    case EventFinishStatus::Partially:
    case EventFinishStatus::Nothing:
      // Partially and Nothing share one set of texts, so a player who won some rewards reads the
      // same message as one who won none.
      return {LiveOpsLKeys::liveops_end_nexttime_title, LiveOpsLKeys::liveops_end_nexttime_text2,
              LiveOpsLKeys::liveops_end_nexttime_button};
  }
  // Reached only by a number cast to the enumeration that matches none of its names.
  throw base::ArgumentOutOfRangeError("FinishStatus: " + std::to_string(int(status)));
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, and a plain char may be
  // negative, hence the cast to unsigned char.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void EventFinishedPopUpVc::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("activeButton", _activeButton);
  fields.Required("titleText", _titleText);
  fields.Required("messageText", _messageText);
  fields.Optional("buttonText", _buttonText);
  fields.Optional("titleFont", _titleFont);
  fields.Optional("messageFont", _messageFont);
  fields.Required("dynamicConfigurator", _dynamicConfigurator);
  fields.Optional("timerTemplate", _timerTemplate);
  fields.Required("templatesParent", _templatesParent);
}

void EventFinishedPopUpVc::OnInit() {
  _controller = LiveOpsServicesRoot::ControllerOf(GetNode());
  if (!_titleFont) _titleFont = _titleText->GetNode().GetComponent<presentation::LocalizedTextFont>();
  if (!_messageFont) _messageFont = _messageText->GetNode().GetComponent<presentation::LocalizedTextFont>();
}

void EventFinishedPopUpVc::Open(EventFinishedPopUpSettings settings) {
  // Taken first, so that a bad status throws before any member changes or the opening is reported.
  const FinishTexts texts = TextsOf(settings.FinishStatus);
  if (!_controller) _controller = LiveOpsServicesRoot::ControllerOf(GetNode());
  // The identity is fixed here because the close report and the retirement need the event this
  // window was opened for, whatever is current by then. Without a controller it is -1 with an
  // empty name and segment 0.
  _eventId = _controller ? _controller->CurrentEventId() : -1;
  _eventName = _controller ? _controller->CurrentEventAnalyticsId() : std::string();
  _segmentId = _controller && _controller->CurrentEvent() ? _controller->CurrentSegment() : 0;
  _windowType = settings.FinishStatus == EventFinishStatus::All ? PopupType::g_event_win : PopupType::g_event_time_over;
  LiveOpsAnalytics::LiveopsPopupOpen(_eventName, _eventId, _windowType, OpenPlacement::g_startscreen, _segmentId);
  // Partially, for example, gives "partially_finished_event_popup".
  _screenId = Lower(base::EnumName(settings.FinishStatus)) + "_finished_event_popup";
  _settings = std::move(settings);
  LiveOpsLocalization::ShowTranslation(*_titleText, texts.title);
  LiveOpsLocalization::ShowTranslation(*_messageText, texts.message);
  if (_buttonText) LiveOpsLocalization::ShowTranslation(*_buttonText, texts.button);
}

void EventFinishedPopUpVc::ShowLogic(base::Action onComplete) {
  // Cleared at each showing, since a flag left over from the last one would make Finish do
  // nothing.
  _isFinished = false;
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  UpdateFonts();
  BuildLayout();
  // The body is filled and switched on only after BuildLayout has placed it; without a controller
  // or a template this step is skipped.
  if (_finishLayoutInstance && _controller) _finishLayoutInstance->Show(*_controller);
}

void EventFinishedPopUpVc::UpdateFonts() {
  // The texts are measured below, before their first frame: their fonts must be the language's already.
  for (const auto& font : {_titleFont, _messageFont}) {
    if (font) font->EnsureStarted();
  }
}

// Rebuilds the popup's parts at each showing. The configurator is called in a fixed order: width,
// title, body, timer, message and then the total height, which depends on the parts before it.
void EventFinishedPopUpVc::BuildLayout() {
  if (_finishLayoutInstance) _finishLayoutInstance->GetNode().Destroy();
  if (_timerInstance) _timerInstance->Destroy();
  // Cleared because the branches below may create neither part, and the later null checks must not
  // meet a destroyed node.
  _finishLayoutInstance = nullptr;
  _timerInstance = nullptr;
  const bool arabic = LiveOpsLocalization::IsArabic();
  _dynamicConfigurator->ConfigureWidth(&GetNode());
  if (_dynamicConfigurator->ConfigureTitle(*_titleText) && arabic) {
    presentation::TextLabelExt::FixArabicLines(*_titleText, true);
  }
  const auto items =
      _controller ? LiveOpsEventResourcesManager::OfCurrentEvent(*_controller).GetFinishPopupSettings() : nullptr;
  // Without settings or a template the popup has no body, but its title, message and timer are
  // still laid out.
  if (items) {
    const auto [layout, offset] = items->GetTemplateAndOffset(_settings.FinishStatus, _settings.EventType);
    if (layout) {
      _finishLayoutInstance = &engine::Instantiate(*layout, _templatesParent);
      _dynamicConfigurator->ConfigureMainElement(_finishLayoutInstance->GetNode(), offset);
    }
  }
  if (_settings.FinishStatus != EventFinishStatus::All && _timerTemplate) {
    _timerInstance = &engine::Instantiate(*_timerTemplate, _templatesParent);
    _timerInstance->SetActive(true);
  }
  // Called even when no timer was made; the configurator then gets null.
  _dynamicConfigurator->ConfigureTimer(_timerInstance.Get());
  _dynamicConfigurator->ConfigureMessage(*_messageText);
  if (arabic) presentation::TextLabelExt::FixArabicLines(*_messageText, true);
  _dynamicConfigurator->ConfigureTotalHeight();
}

// When the button has already finished the event, the flag is true here: the callback copy is
// empty and Finish returns at once. The button's own path runs the callback, so the start screen
// is told once, not twice.
void EventFinishedPopUpVc::HideLogic(base::Action onComplete) {
  AbstractWindowViewController::HideLogic(std::move(onComplete));
  if (_finishLayoutInstance) _finishLayoutInstance->Hide();
  // Closed by other than its button (every live-ops window closed, or the event retired under it): the start screen
  // that waits for it must still hear of the close, or it stays deaf. Copied first, as the retirement frees it.
  const base::Action callback = _isFinished ? nullptr : _settings.Callback;
  Finish();
  if (callback) callback();
}

void EventFinishedPopUpVc::Finish() {
  // The flag is set before the event is retired, so a HideLogic set off by the retirement finds
  // the work done and does not retire it again.
  if (std::exchange(_isFinished, true)) return;
  // Last: retiring the event may unload this window's bundle.
  if (const base::Ref<LiveOpsController> controller = _controller) controller->SetEventFinished(_eventId);
}

void EventFinishedPopUpVc::OnSubscribe() {
  _activeButton->Clicked.Subscribe(this, &EventFinishedPopUpVc::OnActiveButtonPressed);
  // Escape takes the same path as the button, with its report, sound, retirement and callback.
  if (_manager) _manager->SetOnEscape(base::Guard(this, &EventFinishedPopUpVc::OnActiveButtonPressed));
}

void EventFinishedPopUpVc::OnUnsubscribe() {
  _activeButton->Clicked.UnsubscribeAll(this);
  if (_manager) _manager->SetOnEscape(nullptr);
}

void EventFinishedPopUpVc::OnActiveButtonPressed() {
  // Reported before Finish, while the window's members can still be read.
  LiveOpsAnalytics::LiveopsPopupClose(_eventName, _eventId, _windowType, CloseAction::ok, _segmentId);
  if (_controller && _controller->Sounds()) _controller->Sounds()->PlaySound(SoundPlacement::ButtonClick);
  // Copied first: retiring the event unloads the event's windows, this one and its settings included (freed after
  // the frame). It is retired before the callback, so that the banner, told of the close, finds it over.
  const base::Action callback = _settings.Callback;
  // Copied for the same reason as the callback. Close finds the window by its type, so nothing
  // after Finish reads a member.
  const base::Ref<ui::IWindowsManager> manager = _manager;
  Finish();
  if (manager) manager->Close<EventFinishedPopUpVc>();
  if (callback) callback();
}

}  // namespace tessaly::liveops
