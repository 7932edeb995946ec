/*
 * Fills the event screen from its settings and passes button presses, rotation and touches to the
 * parts that handle them. Configure must come first: it stores the event, chooses between the
 * ordinary and VIP countdown, applies the sorting order, then sets up the field and its items.
 * ConfigureTimer relies on the event and timer chosen there. Subscribe attaches the caller's three
 * actions to the buttons, and OnUnsubscribe removes them. The tutorial hand and the tooltip are
 * separate aids, which a press on the screen can dismiss.
 */
#include "preparation_event/view/event_preparation_screen_view.h"

#include "base/fields.h"
#include "core/extensions/date_times.h"
#include "core/extensions/delays.h"
#include "core/screen/screen_utils.h"
#include "core/utils/z_time.h"
#include "engine/canvas/screen_camera.h"
#include "engine/scene/node.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "events/ui/common_ui_timer.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/records/event_balance.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/scene/particle_systems_container.h"
#include "preparation_event/ui/screen/event_preparation_screen_vip_ui.h"
#include "preparation_event/ui/screen/event_preparation_tooltip.h"
#include "preparation_event/ui/screen/event_preparation_tutorial_hand.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"
#include "ui/screen/safe_area.h"

namespace tessaly::preparation_event {
namespace {

constexpr float kPlayHintDelay = 2;
constexpr float kLevelHintDelay = 1;

}  // namespace

// References read as Optional are tested for null before use in this class, while the Required
// ones are used directly. Making a field optional therefore means adding such a test wherever it
// is used.
void EventPreparationScreenView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Optional("windowCanvas", _windowCanvas);
  fields.Required("field", _field);
  fields.Required("itemsContainer", _itemsContainer);
  fields.Required("particleSystemsContainer", _particleSystemsContainer);
  fields.Required("title", _title);
  fields.Required("titleCompleted", _titleCompleted);
  fields.Required("levelsPanel", _levelsPanel);
  fields.Required("timer", _timer);
  fields.Optional("vipUiContainer", _vipUiContainer);
  fields.Required("backButton", _backButton);
  fields.Required("helpButton", _helpButton);
  fields.Required("actionButton", _actionButton);
  fields.Required("actionButtonText", _actionButtonText);
  fields.Required("tutorialHand", _tutorialHand);
  fields.Optional("tooltip", _tooltip);
  fields.Optional("commonEventsThemedColorList", _commonEventsThemedColorList);
  fields.Optional("commonEventsLocalizedTextList", _commonEventsLocalizedTextList);
}

// The error is written on success too, as an empty string, so a message from an earlier check does
// not linger.
bool EventPreparationScreenView::IsDataValid(const EventBalance& balance, std::string& error) const {
  const bool valid = !balance.IsVip() || _vipUiContainer;
  error = valid ? "" : "vip_ui_container_null";
  return valid;
}

void EventPreparationScreenView::Init() {
  _particleSystemsContainer->Init(engine::ScreenCamera::kHalfHeight);
  AbstractWindowView::Init();
}

void EventPreparationScreenView::SetCanvasSorting(int order) {
  if (!_windowCanvas) return;
  // A negative order leaves the canvas in its parent's order.
  _windowCanvas->SetOverrideSorting(order >= 0);
  // Zero is a real order and is applied. With -1 the override is switched off and the canvas's
  // sorting number is not written.
  if (order >= 0) _windowCanvas->SetSortingOrder(order);
}

// The settings must carry an event and field settings that include items settings, as these are
// dereferenced directly. The tablet settings, the VIP items and the VIP container may be absent.
void EventPreparationScreenView::Configure(events::CommonEventThemesController& themesController,
                                           const EventPreparationScreenSettings& settings,
                                           const std::vector<std::string>& itemsIds,
                                           const presentation::OutsideText& actionButtonText, bool isCompleted,
                                           bool hasVip) {
  _event = settings.Event;
  _hasVip = hasVip;
  const std::uint32_t eventId = _event->EventId();
  ShowCompletedTitle(isCompleted);
  _actionButton->GetNode().SetActive(true);
  _levelsPanel->GetNode().SetActive(true);
  _tutorialHand->GetNode().SetActive(false);

  // Animation is switched off before Initialize on both themed buttons, so their set-up runs with
  // the flag already cleared.
  _helpButton->ChangeStateWithAnimation = false;
  _helpButton->GetNode().SetActive(true);
  const PreparationServices& services = _event->Services();
  _helpButton->Initialize(kEventTypeId, eventId, services.themes);
  _actionButton->ChangeStateWithAnimation = false;
  _actionButton->Initialize(kEventTypeId, eventId, services.themes);
  presentation::ShowOutsideText(*_actionButtonText, actionButtonText,
                                presentation::LocalizationControllerBase::Instance().get());

  EventPreparationVipTimer* vipTimer = _vipUiContainer ? _vipUiContainer->Timer() : nullptr;
  // Only one countdown is used at a time. A VIP player whose screen has no VIP timer still gets
  // the ordinary one, and _currentTimer remembers the choice for ConfigureTimer.
  if (hasVip && vipTimer) {
    _timer->GetNode().SetActive(false);
    _vipUiContainer->Configure(*_event, themesController);
    _currentTimer = vipTimer->Timer();
    vipTimer->GetNode().SetActive(!_event->EventData().Flag(PreparationEventFlags::IsExtraTimeFinished));
  } else {
    if (vipTimer) vipTimer->GetNode().SetActive(false);
    _currentTimer = _timer;
  }
  if (_currentTimer) _currentTimer->GetNode().SetActive(true);

  if (settings.IsOverrideSortingOrder) {
    SetCanvasSorting(settings.SortingOrder);
    _particleSystemsContainer->ConfigureSortingOrder(settings.SortingOrder);
  }
  // Must follow the sorting override above, because the hand takes the order that the canvas has
  // at this moment, or 0 without a canvas.
  _tutorialHand->ConfigureSortingOrder(_windowCanvas ? _windowCanvas->SortingOrder() : 0);
  if (const auto safeArea = SafeArea()) safeArea->Apply();

  const EventPreparationFieldSettings& field = *settings.FieldSettings;
  const auto& tablet = settings.FieldTabletSettings;
  _field->Init(field.Background(), tablet ? tablet->LeftSide() : nullptr, tablet ? tablet->RightSide() : nullptr,
               field.LandscapeSize());
  const EventPreparationItemsSettings& items = *field.ItemsSettings();
  // This is a copy, so adding the VIP items below leaves the shared settings unchanged. With five
  // ordinary items and two VIP ones the list has seven, the VIP items at indices 5 and 6.
  ItemSettingsList itemSettings = items.Items().value_or(ItemSettingsList());
  if (hasVip && settings.VipItemsSettings && settings.VipItemsSettings->Items()) {
    const ItemSettingsList& vip = *settings.VipItemsSettings->Items();
    itemSettings.insert(itemSettings.end(), vip.begin(), vip.end());
  }
  _itemsContainer->Configure(std::move(itemSettings), items.Lighting().value_or(LightingSettingsList()),
                             settings.ItemsSpritesSettings, itemsIds);
  // Comes after _currentTimer is chosen, since ConfigureTimer does nothing without it.
  ConfigureTimer(hasVip);

  if (_commonEventsThemedColorList) {
    _commonEventsThemedColorList->Initialize(kEventTypeId, eventId, services.themes);
    _commonEventsThemedColorList->SetEnabled(true);
  }
  for (const auto& text : _commonEventsLocalizedTextList) {
    if (text) text->Initialize(kEventTypeId, eventId, services.translations);
  }
}

// Exactly one of the two titles is active after the call, and it touches nothing else, so it can
// also be called apart from Configure.
void EventPreparationScreenView::ShowCompletedTitle(bool isCompleted) {
  _title->SetActive(!isCompleted);
  _titleCompleted->SetActive(isCompleted);
}

void EventPreparationScreenView::ConfigureTimer(bool hasVip) {
  if (!_currentTimer || !_event) return;
  EventDataController& data = _event->EventData();
  const PreparationEventState state = data.State();
  const base::DateTime finish = core::FromUnixTimestamp(data.FinishTime());
  // Here the finish moment itself already counts as over. Any state other than Active or Completed
  // stops the countdown as well, even with time left.
  if (core::ZTime::Now() >= finish ||
      (state != PreparationEventState::Active && state != PreparationEventState::Completed)) {
    _currentTimer->StopTimer(true);
    return;
  }
  _currentTimer->Initialize(kEventTypeId, _event->EventId(), "um_holiday_timer_d", "um_holiday_timer_h",
                            "um_holiday_timer_m", "um_holiday_timer_s", nullptr, _event->Services().translations);
  _currentTimer->StartTimer(finish);
  // Reached only when the countdown was started; the stopped path above returns without touching
  // the width.
  if (hasVip && _vipUiContainer && _vipUiContainer->Timer()) _vipUiContainer->Timer()->UpdateWidth();
}

// Each handler is registered under this view, which lets OnUnsubscribe remove the lambdas by
// owner, without keeping a handle for each. The actions are copied into the handlers, so the
// caller's own need not outlive the call.
void EventPreparationScreenView::Subscribe(base::Action onBack, base::Action onInfo, base::Action onPlay) {
  _backButton->Clicked.Subscribe(this, [onBack] { base::Invoke(onBack); });
  _helpButton->Clicked.Subscribe(this, [onInfo] { base::Invoke(onInfo); });
  _actionButton->Clicked.Subscribe(this, [onPlay] { base::Invoke(onPlay); });
}

void EventPreparationScreenView::OnUnsubscribe() {
  _backButton->Clicked.UnsubscribeAll(this);
  _helpButton->Clicked.UnsubscribeAll(this);
  _actionButton->Clicked.UnsubscribeAll(this);
}

// The panel's animations are stopped before the base class begins hiding, so they do not run on
// during the hide.
void EventPreparationScreenView::HideLogic(base::Action onComplete) {
  _levelsPanel->StopAnimations();
  AbstractWindowView::HideLogic(std::move(onComplete));
}

void EventPreparationScreenView::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowView::OnOrientationChanged(orientation);
  // Phones and hidden screens skip the new layout. Activity is tested now, at the rotation, and
  // not again when the delayed call runs.
  if (!core::ScreenUtils::IsTablet() || !GetNode().IsActiveInHierarchy()) return;
  // The layout is redone one frame later, after the base class has handled the rotation. The panel
  // goes first, then the field, then the items.
  core::DelayFrames(
      *this,
      [this] {
        _levelsPanel->OnOrientationChanged();
        _field->ConfigureFieldLayout();
        _itemsContainer->OnOrientationChanged();
      },
      1);
}

// A press always dismisses the tooltip, but the hand goes only once the VIP tutorial flag is set;
// until then the hint survives presses. The event is null before Configure, hence the test.
void EventPreparationScreenView::OnPointerDown(const engine::PointerEvent& /*pointer*/) {
  HideTooltip();
  if (_event && _event->EventData().Flag(PreparationEventFlags::IsVipTutorialShown)) HideTutorialHand();
}

// Points the hand at the action button after a delay of 2, twice that of the hint for a level
// item. Both hints share one hand, so the node passed decides where it points.
void EventPreparationScreenView::ShowPlayButtonTutorial() {
  _tutorialHand->StartAnimation(_actionButton->GetNode(), kPlayHintDelay);
}

void EventPreparationScreenView::ShowLevelsPanelItemTutorial(engine::Node& parent) {
  _tutorialHand->StartAnimation(parent, kLevelHintDelay);
}

void EventPreparationScreenView::HideTutorialHand() {
  _tutorialHand->StopAnimation();
}

// Unlike the hand, the tooltip is optional, and a screen without one ignores the call.
void EventPreparationScreenView::HideTooltip() {
  if (_tooltip) _tooltip->HideTooltip();
}

}  // namespace tessaly::preparation_event
