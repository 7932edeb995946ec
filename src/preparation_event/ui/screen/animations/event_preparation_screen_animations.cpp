/*
 * Decides where the levels panel stands when the event screen appears, which controls are locked
 * meanwhile, and what follows once the screen is live. The base class computes panel data and an
 * index from the event, and its subclasses push them to the view in OnShow. Showing comes before
 * subscribing: OnSubscribe scrolls to, or acts on, what OnShow configured. The VIP variants add
 * the VIP button, the finish popup and the tutorial to the plain flows.
 */
#include "preparation_event/ui/screen/animations/event_preparation_screen_animations.h"

#include "base/guard.h"
#include "core/extensions/delays.h"
#include "engine/scene/node.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"
#include "preparation_event/ui/screen/event_preparation_screen_vip_ui.h"
#include "preparation_event/ui/screen/event_progress.h"
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"

namespace tessaly::preparation_event {

// View, controller and settings are kept by reference, so they must outlive the animation, and
// settings.Event must be set because it is dereferenced here. SetPanelData runs in the body since
// it reads _event and _settings.
EventPreparationScreenAnimationBase::EventPreparationScreenAnimationBase(EventPreparationScreenController& controller,
                                                                         EventPreparationScreenView& view,
                                                                         const EventPreparationScreenSettings& settings,
                                                                         PanelStart panel)
    : _controller(controller), _view(view), _settings(settings), _event(*settings.Event) {
  SetPanelData(panel);
}

EventPreparationScreenAnimationBase::~EventPreparationScreenAnimationBase() = default;

// Static so that subclasses can call it while building the arguments for this base constructor. It
// reads the event at the moment of the call, so a later call can give another panel.
EventPreparationScreenAnimationBase::PanelStart EventPreparationScreenAnimationBase::CurrentPanel(
    const EventPreparationScreenSettings& settings) {
  PreparationEvent& event = *settings.Event;
  return {event.CurrentLevelIndex(), event.EventData().Flag(PreparationEventFlags::IsWin), false};
}

// Replaces data and index together, so the index always belongs to the list beside it. The view
// does not change until the new data is pushed to it, for example by ConfigurePanel.
void EventPreparationScreenAnimationBase::SetPanelData(const PanelStart& panel) {
  std::tie(_levelsPanelData, _levelsPanelIndex) = EventPreparationScreenHelper::GetDataForLevelsPanel(
      ProgressOf(_event), _settings.IconsSettings.Get(), panel.levelIndex, panel.isWin, panel.needFullProgress);
}

// Pushes the last data from SetPanelData to the view. The click handler captures a tested
// reference to the controller and not this animation, so it does not depend on the animation still
// existing.
void EventPreparationScreenAnimationBase::ConfigurePanel(bool needUpdateProgress, bool resetScroll) {
  _view.LevelsPanel().Configure(
      _event.EventId(), _levelsPanelData, needUpdateProgress,
      [controller = base::Ref<EventPreparationScreenController>(&_controller)](EventPreparationLevelItem& item) {
        if (controller) controller->OnLevelsPanelItemClick(item);
      },
      resetScroll, _event.Services().themes);
}

void EventPreparationScreenAnimationBase::LockScreen() {
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  panel.ScrollView().SetEnabled(false);
  panel.SetItemsInteractable(false);
  _view.HelpButton().SetInteractable(false);
  _view.ActionButton().SetInteractable(false);
}

// Counterpart of LockScreen. The animation flag is set before SetInteractable so that it is
// already in force when the button changes state; it is not reset here.
void EventPreparationScreenAnimationBase::UnlockScreen() {
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  panel.ScrollView().SetEnabled(true);
  panel.SetItemsInteractable(true);
  for (ButtonWithThemedSelectionStates* button : {&_view.HelpButton(), &_view.ActionButton()}) {
    button->ChangeStateWithAnimation = true;
    button->SetInteractable(true);
  }
}

EventPreparationScreenAnimationCompleted::EventPreparationScreenAnimationCompleted(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings)
    : EventPreparationScreenAnimationBase(controller, view, settings, CurrentPanel(settings)) {}

void EventPreparationScreenAnimationCompleted::OnShow() {
  ConfigurePanel(false, true);
  // Scrolling comes after ConfigurePanel because the index refers to the list that was just
  // configured.
  _view.LevelsPanel().ForceScrollToIndex(_levelsPanelIndex);
  // The finished square speaks for itself: no panel.
  _view.LevelsPanel().GetNode().SetActive(false);
}

EventPreparationScreenAnimationCompletedVip::EventPreparationScreenAnimationCompletedVip(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, SubControllerUi& uiController,
    EventPreparationScreenStrategyVip& strategy)
    : EventPreparationScreenAnimationCompleted(controller, view, settings),
      _uiController(uiController),
      _strategy(strategy) {}

// Repeats the two steps of the parent instead of calling it, because the parent ends by
// deactivating the panel, which has to stay visible here.
void EventPreparationScreenAnimationCompletedVip::OnShow() {
  ConfigurePanel(false, true);
  _view.LevelsPanel().ForceScrollToIndex(_levelsPanelIndex);
}

// At most one of the two is offered. The popup is tried only for a VIP event, and if it opens, the
// tutorial is skipped; otherwise the strategy decides about the tutorial.
void EventPreparationScreenAnimationCompletedVip::OnSubscribe() {
  if (_event.IsVip() && _uiController.TryOpenVipFinishWinPopup(_event)) return;
  _strategy.TryShowVipTutorial();
}

EventPreparationScreenAnimationNoNewItems::EventPreparationScreenAnimationNoNewItems(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings)
    : EventPreparationScreenAnimationBase(controller, view, settings, CurrentPanel(settings)) {}

void EventPreparationScreenAnimationNoNewItems::OnShow() {
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  ConfigurePanel(false, true);
  // One item before the current one, so that the start animation brings the panel to it.
  panel.ForceScrollToIndex(_levelsPanelIndex - 1);
  panel.ScrollView().SetEnabled(false);
  const base::Ref<EventPreparationLevelsPanel> hold = &panel;
  // The gift is scaled to 0 one frame later, not during OnShow. The callback holds only a
  // reference to the panel and tests it, since the panel may be gone by then.
  core::DelayFrames(
      _view,
      [hold] {
        if (hold) hold->SetGiftScale(0);
      },
      1);
  _view.HelpButton().SetInteractable(false);
  _view.ActionButton().SetInteractable(false);
  panel.SetItemsInteractable(false);
}

void EventPreparationScreenAnimationNoNewItems::OnSubscribe() {
  // OnStartAnimationCompleted is virtual, so this pointer to member reaches the VIP override when
  // the object is the VIP variant. The controls locked in OnShow wait for that callback.
  _view.LevelsPanel().RunStartAnimation(
      _levelsPanelIndex, base::Guard(this, &EventPreparationScreenAnimationNoNewItems::OnStartAnimationCompleted));
}

void EventPreparationScreenAnimationNoNewItems::OnStartAnimationCompleted() {
  for (ButtonWithThemedSelectionStates* button : {&_view.HelpButton(), &_view.ActionButton()}) {
    button->ChangeStateWithAnimation = true;
    button->SetInteractable(true);
  }
  _view.LevelsPanel().SetItemsInteractable(true);
}

EventPreparationScreenAnimationNoNewItemsVip::EventPreparationScreenAnimationNoNewItemsVip(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, EventPreparationScreenStrategyVip& strategy)
    : EventPreparationScreenAnimationNoNewItems(controller, view, settings), _strategy(strategy) {}

// The VIP container and its button are both optional. Without them only the common locks apply.
void EventPreparationScreenAnimationNoNewItemsVip::OnShow() {
  EventPreparationScreenAnimationNoNewItems::OnShow();
  if (auto* container = _view.VipUiContainer(); container && container->GetVipButton()) {
    container->GetVipButton()->SetInteractable(false);
  }
}

// The tutorial comes last, after the common controls and the VIP button take input again.
void EventPreparationScreenAnimationNoNewItemsVip::OnStartAnimationCompleted() {
  EventPreparationScreenAnimationNoNewItems::OnStartAnimationCompleted();
  if (auto* container = _view.VipUiContainer(); container && container->GetVipButton()) {
    container->GetVipButton()->ChangeStateWithAnimation = true;
    container->GetVipButton()->SetInteractable(true);
  }
  _strategy.TryShowVipTutorial();
}

}  // namespace tessaly::preparation_event
