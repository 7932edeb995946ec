/*
 * Runs the VIP popups from one settings object. Open stores the settings, ShowLogic writes the
 * texts and may start following the event, the subscribed buttons run the settings' actions, and
 * HideLogic and AfterHide end the following and report the close. The derived popups change the
 * steps through virtual hooks, while the order of the steps stays in the base. The text and theme
 * steps read the settings unchecked and rely on the check in ShowLogic.
 */
#include "preparation_event/ui/popups/vip_popups.h"

#include "base/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"
#include "ui/transitions/window_transition.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::preparation_event {
namespace {

/// The popups' texts come from the event's package.
void ShowOutside(engine::TextGraphic& label, const presentation::OutsideText& text) {
  presentation::ShowOutsideText(label, text, presentation::LocalizationControllerBase::Instance().get());
}

}  // namespace

// Required parts are used without a null check further down, while optional ones are tested before
// each use; a field that moves from one group to the other needs its uses changed too.
void EventPreparationVipPopupVcBase::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Optional("canvas", _canvas);
  fields.Required("title", _title);
  fields.Required("text", _text);
  fields.Optional("buttonText1", _buttonText1);
  fields.Optional("buttonText2", _buttonText2);
  fields.Required("button1", _button1);
  fields.Required("button2", _button2);
  fields.Optional("commonEventsThemedColorList", _commonEventsThemedColorList);
  fields.Optional("commonEventsLocalizedTextList", _commonEventsLocalizedTextList);
}

// The settings are stored before OnOpen runs, so the action already finds the right ScreenId.
void EventPreparationVipPopupVcBase::Open(EventPreparationVipPopupSettings settings) {
  _settings = std::move(settings);
  if (_canvas) {
    // The flag is written when false as well, so an override from an earlier opening doesn't
    // linger on the same canvas.
    _canvas->SetOverrideSorting(_settings->IsOverrideSorting);
    if (_settings->IsOverrideSorting) _canvas->SetSortingOrder(_settings->SortingIndex);
  }
  base::Invoke(_settings->OnOpen);
}

void EventPreparationVipPopupVcBase::ShowLogic(base::Action onComplete) {
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  if (!_settings) return;
  ShowOutside(*_title, _settings->LocalizedTitle);
  ShowOutside(*_text, _settings->LocalizedText);
  if (_buttonText1) ShowOutside(*_buttonText1, _settings->LocalizedButton1);
  ShowTexts();
  InitializeThemesAndTexts();
  // The flag keeps a second show, with no hide between, from subscribing twice, which would call
  // Back twice for one state change.
  if (FollowsEventState() && _settings->Event && !_isFollowingState) {
    _isFollowingState = true;
    _settings->Event->StateChanged.Subscribe(this, &EventPreparationVipPopupVcBase::OnStateChanged);
  }
}

void EventPreparationVipPopupVcBase::ShowTexts() {
  if (_buttonText2) ShowOutside(*_buttonText2, _settings->LocalizedButton2);
}

// Without an event the lists are still initialized, with id 0 and null services.
void EventPreparationVipPopupVcBase::InitializeThemesAndTexts() {
  const std::uint32_t eventId = _settings->Event ? _settings->Event->EventId() : 0;
  const PreparationEvent* event = _settings->Event.get();
  if (_commonEventsThemedColorList) {
    _commonEventsThemedColorList->Initialize(kEventTypeId, eventId, event ? event->Services().themes : nullptr);
    _commonEventsThemedColorList->SetEnabled(true);
  }
  for (const auto& text : _commonEventsLocalizedTextList) {
    if (text) text->Initialize(kEventTypeId, eventId, event ? event->Services().translations : nullptr);
  }
}

// The handlers read the settings at the tap, not now, so settings from a later Open apply without
// a new subscription.
void EventPreparationVipPopupVcBase::OnSubscribe() {
  _button1->Clicked.Subscribe(this, [this] {
    if (_settings) base::Invoke(_settings->OnButtonPressed1);
  });
  // Asked once, at subscription: the win popup answers from its settings, so they must be stored
  // by then or the second button gets no handler.
  if (HasSecondButton()) {
    _button2->Clicked.Subscribe(this, [this] {
      if (_settings) base::Invoke(_settings->OnButtonPressed2);
    });
  }
  const base::Ref<ui::IWindowsManager> manager = _manager;
  _manager->SetOnEscape([manager] {
    if (manager) manager->Back();
  });
}

void EventPreparationVipPopupVcBase::OnUnsubscribe() {
  _button1->Clicked.UnsubscribeAll(this);
  // Done without asking HasSecondButton, whose answer may have changed with the settings since the
  // subscription.
  _button2->Clicked.UnsubscribeAll(this);
  _manager->SetOnEscape({});
}

void EventPreparationVipPopupVcBase::OnStateChanged(PreparationEventState state) {
  if (state != PreparationEventState::Disappeared && state != PreparationEventState::DisappearedFromConfig) return;
  _manager->Back(std::make_shared<ui::EmptyTransition>());
}

// Unsubscribing comes before the base starts to hide, so a state change during the hiding can't
// call Back again. Clearing the flag lets the next show subscribe anew.
void EventPreparationVipPopupVcBase::HideLogic(base::Action onComplete) {
  if (_isFollowingState && _settings && _settings->Event) {
    _settings->Event->StateChanged.UnsubscribeAll(this);
    _isFollowingState = false;
  }
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

// OnClosed runs before the base's own AfterHide step.
void EventPreparationVipPopupVcBase::AfterHide() {
  if (_settings) base::Invoke(_settings->OnClosed);
  AbstractWindowViewController::AfterHide();
}

void EventPreparationVipFinishWinPopupVc::Describe(base::Fields& fields) {
  EventPreparationVipPopupVcBase::Describe(fields);
  fields.Optional("popupContent", _popupContent);
  fields.Optional("vipPopupContent", _vipPopupContent);
  fields.Optional("bottomEmptySpace1", _bottomEmptySpace1);
  fields.Optional("bottomEmptySpace2", _bottomEmptySpace2);
}

// Each node is set for both cases, so a reused popup carries nothing over. With IsVip true,
// _popupContent and _bottomEmptySpace2 show, while _vipPopupContent, the second button and
// _bottomEmptySpace1 hide; false gives the reverse.
void EventPreparationVipFinishWinPopupVc::ShowTexts() {
  const bool isVip = _settings->IsVip;
  if (_popupContent) _popupContent->SetActive(isVip);
  if (_vipPopupContent) _vipPopupContent->SetActive(!isVip);
  _button2->GetNode().SetActive(!isVip);
  if (!isVip && _buttonText2) ShowOutside(*_buttonText2, _settings->LocalizedButton2);
  if (_bottomEmptySpace1) _bottomEmptySpace1->SetActive(!isVip);
  if (_bottomEmptySpace2) _bottomEmptySpace2->SetActive(isVip);
}

void EventPreparationVipFinishLosePopupVc::Describe(base::Fields& fields) {
  EventPreparationVipPopupVcBase::Describe(fields);
  fields.Optional("timer", _timer);
}

// The base call is still needed, as it writes the second button's text.
void EventPreparationVipFinishLosePopupVc::ShowTexts() {
  if (_timer) ShowOutside(*_timer, _settings->LocalizedTimer);
  EventPreparationVipPopupVcBase::ShowTexts();
}

}  // namespace tessaly::preparation_event
