/*
 * Drives the event screen for the default and the VIP layout: what its buttons do, which animation
 * plays and how it reacts to the event's state. Showing configures the view, picks an animation
 * from the rewards still to be presented and starts listening to state changes. Subscribing waits
 * a frame, gives way to a popup if one opens, then connects input and passes control to the
 * animation. Unsubscribing marks the animation for renewal, and hiding ends it and the state
 * subscription. Both strategies share the base's handlers, its completed flag and the event.
 */
#include "preparation_event/ui/screen/strategies/event_preparation_screen_strategies.h"

#include "base/format.h"
#include "core/extensions/delays.h"
#include "engine/scene/node.h"
#include "events/conditions/common_event_onboarding_controller.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "events/ui/common_ui_timer.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/events_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "preparation_event/ui/levels/event_preparation_levels_panel.h"
#include "preparation_event/ui/screen/animations/event_preparation_new_items_animations.h"
#include "preparation_event/ui/screen/animations/event_preparation_screen_animations.h"
#include "preparation_event/ui/screen/animations/event_preparation_vip_new_items_animation.h"
#include "preparation_event/ui/screen/event_preparation_items_panel.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_preparation_screen_helper.h"
#include "preparation_event/ui/screen/event_preparation_screen_vip_ui.h"
#include "preparation_event/ui/screen/event_preparation_tooltip.h"
#include "preparation_event/ui/screen/event_progress.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"
#include "ui/transitions/window_transition.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::preparation_event {
namespace {

using State = PreparationEventState;
using LevelState = EventPreparationLevelState;

constexpr float kVipTutorialDelay = 0.5f;

// Corners 0 and 2 lie diagonally opposite, so the two are enough to span the rectangle.
engine::Rect WorldRectOf(const engine::Node& node) {
  const auto corners = node.WorldCorners();
  return engine::Rect::FromCorners(corners[0], corners[2]);
}

// The four states of a reward already earned. A click on one opens it again, and the tooltip has a
// text of its own for them.
bool IsCompletedReward(LevelState state) {
  return state == LevelState::Completed || state == LevelState::CompletedLast || state == LevelState::CompletedVip ||
         state == LevelState::CompletedVipCrown;
}

}  // namespace

EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase(
    EventPreparationScreenController& screenController, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, ui::IWindowsManager& manager)
    : _screenController(screenController),
      _view(view),
      _settings(settings),
      _manager(&manager),
      _controller(*settings.Controller),
      _processor(_controller.Processor()),
      _uiController(_controller.Ui()),
      _soundsController(_controller.Sounds()),
      _themesController(_controller.Themes()),
      _event(settings.Event) {
  EventDataController& data = _event->EventData();
  // Fixed for the strategy's lifetime; later state changes don't update it. An active event is
  // never completed. One that has ended without a win counts only if its finish popup is to be
  // skipped; otherwise the screen still offers play.
  _isCompletedState =
      data.State() != State::Active && (data.NeedSkipFinishPopup() || data.Flag(PreparationEventFlags::IsWin));
  // Building the strategy already has lasting effects, even if it is never shown: onboarding is
  // told, the screen is recorded as shown, the widget's badge is cleared and the opening is
  // reported.
  _event->Onboarding().OpenEventScreen();
  data.SetIsEventScreenShown(true);
  data.SetFlag(PreparationEventFlags::NeedBadgeOnWidget, false);
  events::EventsCoreAnalytics::Screen(_event->AnalyticsMeta(), ScreenId(), settings.Placement, data.ContentSegment());
}

EventPreparationScreenStrategyBase::~EventPreparationScreenStrategyBase() = default;

void EventPreparationScreenStrategyBase::ScreenAction(std::string_view action) const {
  events::EventsCoreAnalytics::ScreenAction(_event->AnalyticsMeta(), ScreenId(), action,
                                            _event->EventData().ContentSegment());
}

presentation::OutsideText EventPreparationScreenStrategyBase::ActionButtonText() const {
  // Follows the same flag that picks the button's handler in SubscribeButtons, so the label and
  // the action have to change together.
  return _uiController.Translate(_isCompletedState ? "um_holiday_main" : "um_holiday_play", _event->EventId());
}

void EventPreparationScreenStrategyBase::OnInfoButton() {
  ScreenAction("tutorial");
  _soundsController.PlayClickSound(_event->EventId());
  _uiController.OpenTutorialPopup(*_event, _settings.TutorialPages, 0, {});
}

void EventPreparationScreenStrategyBase::OnBackButton() {
  ScreenAction("back");
  // Before the click sound, which would otherwise be cut off along with the rest.
  _soundsController.StopAllSounds();
  _soundsController.PlayClickSound(_event->EventId());
  if (_settings.ReturnToWinScreen) {
    _uiController.ReturnToWinScreen();
  } else {
    _uiController.OpenStartScreen();
  }
}

void EventPreparationScreenStrategyBase::OnPlayButton() {
  // The handler may still be called when the view's node is gone, and the code below reads the
  // button's rectangle from the view.
  if (!_view.GetNode().IsAlive()) return;
  // From here on the play hint stays away, as ShowPlayHintIfDue tests this flag.
  _processor.Data().SetIsPlayButtonPressed(true);
  _soundsController.PlayClickSound(_event->EventId());
  ScreenAction("play");
  // The button's world rectangle goes along with the request, so it is taken while the view is
  // still there.
  _event->LevelsStrategy().RequestLevel(WorldRectOf(_view.ActionButton().GetNode()));
}

void EventPreparationScreenStrategyBase::OnMainButton() {
  if (!_view.GetNode().IsAlive()) return;
  _soundsController.PlayClickSound(_event->EventId());
  ScreenAction("main");
  _uiController.OpenStartScreen();
}

void EventPreparationScreenStrategyBase::OpenStartScreen() {
  const ui::WindowRef top = _manager ? _manager->GetTop() : nullptr;
  const auto* object = dynamic_cast<const base::Object*>(top.Get());
  // When another window, such as a popup, lies on top of the event screen, it is closed first with
  // an empty transition, and only then is the start screen opened.
  if (_manager && !ui::WindowType::Of<EventPreparationScreenController>().IsInstance(object)) {
    _manager->Back(std::make_shared<ui::EmptyTransition>());
  }
  _uiController.OpenStartScreen();
}

// Returns false when the tutorial opened instead and nothing was connected. The shown flag is set
// only after the popup really opened, so a failed attempt is made again at the next subscription.
bool EventPreparationScreenStrategyBase::SubscribeButtons() {
  EventsDataController& common = _processor.Data();
  if (!common.IsTutorialPopUpShown()) {
    // Only when the tutorial opened does the screen wait for it: otherwise it takes input at once.
    if (_uiController.OpenTutorialPopup(*_event, _settings.TutorialPages, 0, {})) {
      common.SetIsTutorialPopUpShown(true);
      return false;
    }
  }
  _view.Subscribe(base::Guard(this, &EventPreparationScreenStrategyBase::OnBackButton),
                  base::Guard(this, &EventPreparationScreenStrategyBase::OnInfoButton),
                  _isCompletedState
                      ? base::Action(base::Guard(this, &EventPreparationScreenStrategyBase::OnMainButton))
                      : base::Action(base::Guard(this, &EventPreparationScreenStrategyBase::OnPlayButton)));
  // The escape key takes the same route as the back button.
  if (_manager) _manager->SetOnEscape(base::Guard(this, &EventPreparationScreenStrategyBase::OnBackButton));
  return true;
}

bool EventPreparationScreenStrategyBase::IsFinishedSquareShown() const {
  // While a gift still waits in the strip, the square is not yet finished in the player's eyes: its presentation
  // puts up the last decorations and then names the square finished.
  return _isCompletedState && EventPreparationScreenHelper::GetNewAwardedLevelsInfo(ProgressOf(*_event)).empty();
}

void EventPreparationScreenStrategyBase::ShowPlayHintIfDue() {
  // Meant for a player on the first level, index 0, who has not pressed play. The press is kept in
  // the processor's data, not in this event's.
  if (!_processor.Data().IsPlayButtonPressed() && _event->CurrentLevelIndex() == 0) _view.ShowPlayButtonTutorial();
}

// The default strategy.

void EventPreparationScreenStrategyDefault::OnShow() {
  // The opened items are read from a fresh snapshot, and the last argument tells the view that
  // this is not the VIP layout.
  _view.Configure(_themesController, _settings, EventPreparationScreenHelper::GetOpenedItemsIds(ProgressOf(*_event)),
                  ActionButtonText(), IsFinishedSquareShown(), false);
  SetAnimation(_settings.IsNewAnimation);
  _animation->OnShow();
  _event->StateChanged.Subscribe(this, &EventPreparationScreenStrategyDefault::OnStateChanged);
}

void EventPreparationScreenStrategyDefault::SetAnimation(bool isNewAnimations) {
  // Read again on each call, so rewards presented since the last animation was built are no longer
  // in the list.
  std::vector<EventPreparationAwardedLevelInfo> awarded =
      EventPreparationScreenHelper::GetNewAwardedLevelsInfo(ProgressOf(*_event));
  // Waiting rewards come before the completed state: a finished event with one gift left still
  // gets a new-items animation, and the completed one is chosen only when the list is empty.
  if (awarded.empty()) {
    if (_isCompletedState) {
      _animation = std::make_shared<EventPreparationScreenAnimationCompleted>(_screenController, _view, _settings);
    } else {
      _animation = std::make_shared<EventPreparationScreenAnimationNoNewItems>(_screenController, _view, _settings);
    }
  } else if (isNewAnimations) {
    _animation = std::make_shared<EventPreparationScreenAnimationNewItems>(
        _screenController, _view, _settings, _uiController, _soundsController, std::move(awarded));
  } else {
    _animation = std::make_shared<EventPreparationScreenAnimationNewItemsOld>(
        _screenController, _view, _settings, _uiController, _soundsController, std::move(awarded));
  }
}

void EventPreparationScreenStrategyDefault::OnSubscribe() {
  // A frame passes before input is connected; the guard ties the delayed call to this strategy.
  core::DelayFrames(_view, base::Guard(this, &EventPreparationScreenStrategyDefault::SubscribeNextFrame), 1);
}

void EventPreparationScreenStrategyDefault::SubscribeNextFrame() {
  // The screen may have been unsubscribed during that frame. When the tutorial opens, the rest is
  // left out as well, and the next subscription starts over.
  if (!_screenController.IsSubscribed() || !SubscribeButtons()) return;
  ShowPlayHintIfDue();
  // Nothing clears the flag: from the first popup over the screen on, every subscription builds a new animation. A
  // strategy made by opening the screen again while it lay under a popup is never shown, and builds its first here.
  if (_needUpdateAnimationOnSubscribe || !_animation) SetAnimation(_settings.IsNewAnimation);
  _animation->OnSubscribe();
}

void EventPreparationScreenStrategyDefault::OnUnsubscribe() {
  _view.HideTutorialHand();
  _needUpdateAnimationOnSubscribe = true;
}

void EventPreparationScreenStrategyDefault::OnHide() {
  // There is no animation if the strategy was never shown or subscribed.
  if (_animation) _animation->OnHide();
  _event->StateChanged.UnsubscribeAll(this);
}

void EventPreparationScreenStrategyDefault::OnStateChanged(PreparationEventState state) {
  switch (state) {
    case State::Disappeared:
    case State::DisappearedFromConfig:
      OpenStartScreen();
      break;
    case State::Finished:
      // The screen stays open when the event finishes; only its countdown stops.
      if (auto* timer = _view.Timer()) timer->StopTimer(true);
      break;
    case State::Active:
      _view.ConfigureTimer(false);
      break;
    default:
      break;
  }
}

// The VIP strategy.

void EventPreparationScreenStrategyVip::OnShow() {
  _view.Configure(_themesController, _settings, EventPreparationScreenHelper::GetOpenedItemsIds(ProgressOf(*_event)),
                  ActionButtonText(), IsFinishedSquareShown(), true);
  SetAnimation();
  _animation->OnShow();
  _event->StateChanged.Subscribe(this, &EventPreparationScreenStrategyVip::OnStateChanged);
}

void EventPreparationScreenStrategyVip::SetAnimation() {
  // The same choice as in the default strategy, with VIP animations that also receive this
  // strategy so they can work with it.
  std::vector<EventPreparationAwardedLevelInfo> awarded =
      EventPreparationScreenHelper::GetNewAwardedLevelsInfo(ProgressOf(*_event));
  if (!awarded.empty()) {
    _animation = std::make_shared<EventPreparationScreenAnimationNewItemsVip>(
        _screenController, _view, _settings, _uiController, _soundsController, std::move(awarded), *this);
  } else if (_isCompletedState) {
    _animation = std::make_shared<EventPreparationScreenAnimationCompletedVip>(_screenController, _view, _settings,
                                                                               _uiController, *this);
  } else {
    _animation =
        std::make_shared<EventPreparationScreenAnimationNoNewItemsVip>(_screenController, _view, _settings, *this);
  }
}

void EventPreparationScreenStrategyVip::OnSubscribe() {
  core::DelayFrames(_view, base::Guard(this, &EventPreparationScreenStrategyVip::SubscribeNextFrame), 1);
}

void EventPreparationScreenStrategyVip::SubscribeNextFrame() {
  // The frame's delay may have outlived the subscription. After this test at most one popup opens:
  // the tutorial first, then the VIP promo for an event that isn't VIP. Each records itself as
  // shown only if it opened, and then ends the method, so buttons, scrolling and animation wait
  // for the next subscription.
  if (!_screenController.IsSubscribed()) return;
  EventsDataController& common = _processor.Data();
  if (!common.IsTutorialPopUpShown() && _uiController.OpenTutorialPopup(*_event, _settings.TutorialPages, 0, {})) {
    common.SetIsTutorialPopUpShown(true);
    return;
  }
  EventDataController& data = _event->EventData();
  if (!_event->IsVip() && !data.Flag(PreparationEventFlags::IsVipPromoPopUpShown) &&
      _uiController.OpenVipPromoPopup(*_event, {}, {})) {
    data.SetFlag(PreparationEventFlags::IsVipPromoPopUpShown, true);
    return;
  }
  SubscribeButtons();
  if (auto* container = _view.VipUiContainer()) {
    container->Subscribe(base::Guard(this, &EventPreparationScreenStrategyVip::OnGetVipButton));
  }
  // Registered with the strategy as its key, which lets OnUnsubscribe remove just this handler.
  _view.LevelsPanel().ScrollView().ValueChanged.Subscribe(this,
                                                          [this](engine::Vec2 /*position*/) { OnScrollLevelsPanel(); });
  ShowPlayHintIfDue();
  // Unlike the default screen, a running event keeps its animation object.
  if (_needUpdateAnimationOnSubscribe && _isCompletedState) SetAnimation();
  _animation->OnSubscribe();
}

void EventPreparationScreenStrategyVip::OnUnsubscribe() {
  _view.HideTutorialHand();
  _view.HideTooltip();
  // Undoes what SubscribeNextFrame connected; without it the next subscription would add a second
  // handler to the button and to the scroll view.
  if (auto* container = _view.VipUiContainer()) container->Unsubscribe();
  _view.LevelsPanel().ScrollView().ValueChanged.UnsubscribeAll(this);
  _needUpdateAnimationOnSubscribe = true;
}

void EventPreparationScreenStrategyVip::OnHide() {
  if (_animation) _animation->OnHide();
  _event->StateChanged.UnsubscribeAll(this);
}

bool EventPreparationScreenStrategyVip::IsItemChoiceOpen() const {
  // False when the template has no VIP container or the container has no panel.
  const auto* container = _view.VipUiContainer();
  const auto* panel = container ? container->ItemsPanel() : nullptr;
  return panel && panel->IsActiveAndEnabled();
}

void EventPreparationScreenStrategyVip::OnBackButton() {
  // While the item choice is open, back belongs to the animation that presents it. Both conditions
  // are needed, since the animation object stays in place after its panel has closed.
  if (auto* vip = dynamic_cast<EventPreparationScreenAnimationNewItemsVip*>(_animation.get());
      vip && IsItemChoiceOpen()) {
    vip->OnBackClicked();
    return;
  }
  EventPreparationScreenStrategyBase::OnBackButton();
}

void EventPreparationScreenStrategyVip::OnLevelsPanelItemClick(EventPreparationLevelItem& levelItem) {
  _view.HideTutorialHand();
  _view.HideTooltip();
  _soundsController.PlayClickSound(_event->EventId());
  const auto& data = levelItem.GetData();
  if (data && IsCompletedReward(data->State)) {
    // An earned reward is opened again through the new-items animation, here with an empty list
    // because nothing new is to be presented. It becomes the current animation before it handles
    // the click, so OnBackButton can already find it. The local pointer keeps the concrete type
    // needed for the call.
    auto animation = std::make_shared<EventPreparationScreenAnimationNewItemsVip>(
        _screenController, _view, _settings, _uiController, _soundsController,
        std::vector<EventPreparationAwardedLevelInfo>(), *this);
    _animation = animation;
    animation->OnLevelsPanelItemClick(data->RewardIndex);
    return;
  }
  ShowLevelsPanelTooltip(levelItem);
}

void EventPreparationScreenStrategyVip::ShowLevelsPanelTooltip(EventPreparationLevelItem& levelItem) {
  EventPreparationTooltip* tooltip = _view.Tooltip();
  engine::Node* background = levelItem.BackgroundRect();
  // A bubble already standing over the same item is left alone, so its rise and its stay don't
  // start again.
  if (!tooltip || !background || (_lastTooltipItem.Get() == &levelItem && tooltip->IsShown())) {
    _lastTooltipItem = &levelItem;
    return;
  }
  _lastTooltipItem = &levelItem;
  const auto& data = levelItem.GetData();
  if (!data) return;
  const std::uint32_t eventId = _event->EventId();
  presentation::OutsideText text;
  // The current reward tells how many levels are left: with a count of 5 and a progress of 2 the
  // text gets 3.
  if (data->State == LevelState::Current) {
    text =
        _uiController.Translate("um_holiday_vip_tooltip_2", eventId).Format(data->LevelsCount - data->LevelsProgress);
  } else if (data->State == LevelState::Locked) {
    // A locked reward has a fixed text without a number.
    text = _uiController.Translate("um_holiday_vip_tooltip_3", eventId);
  } else if (IsCompletedReward(data->State)) {
    // Clicks on earned rewards never come this far, but the VIP tutorial calls this method
    // directly and may point at one.
    text = _uiController.Translate("um_holiday_vip_tooltip_1", eventId);
  } else {
    // States without a text show no bubble.
    return;
  }
  // Raises the point by half of the background's height: a background 120 high gives an offset of
  // 60.
  tooltip->ShowTooltip(text, background->WorldPosition(), {0, background->Size().y * 0.5f});
}

void EventPreparationScreenStrategyVip::TryShowVipTutorial() {
  EventPreparationLevelsPanel& panel = _view.LevelsPanel();
  if (!panel.GetNode().IsActiveInHierarchy() || _event->EventData().Flag(PreparationEventFlags::IsVipTutorialShown)) {
    return;
  }
  // Without an animation the index is -1. Index 0 is turned away too, because the hint points at
  // the item before it: for index 3 the panel scrolls to 3 and the hand goes to item 2.
  const int index = _animation ? _animation->LevelsPanelIndex() : -1;
  if (index < 1) return;
  panel.ForceScrollToIndex(index);
  const base::Ref<EventPreparationLevelItem> item = panel.GetItem(index - 1);
  if (!item) return;
  core::InvokeAction(_view,
                     base::Guard(this,
                                 [this, item] {
                                   // Much can change during the half second, so the subscription,
                                   // the item choice and the item itself are tested again.
                                   if (!_screenController.IsSubscribed() || IsItemChoiceOpen() || !item) return;
                                   if (engine::Node* background = item->BackgroundRect())
                                     _view.ShowLevelsPanelItemTutorial(*background);
                                   ShowLevelsPanelTooltip(*item);
                                   // Set only once the hint has appeared. If the screen was left
                                   // during the delay, the tutorial remains due and can be tried
                                   // again.
                                   _event->EventData().SetFlag(PreparationEventFlags::IsVipTutorialShown, true);
                                 }),
                     kVipTutorialDelay);
}

void EventPreparationScreenStrategyVip::OnVipActivated() {
  // Brings an open screen up to date after activation: the timer is configured anew and the button
  // goes away before the tutorial is tried.
  _view.ConfigureTimer(true);
  if (auto* container = _view.VipUiContainer(); container && container->GetVipButton()) {
    container->GetVipButton()->GetNode().SetActive(false);
  }
  TryShowVipTutorial();
}

void EventPreparationScreenStrategyVip::OnGetVipButton() {
  EventPreparationAnalytics::GetVipAccessAction(_event->AnalyticsMeta(), ScreenId(),
                                                _event->EventData().ContentSegment());
  _soundsController.PlayClickSound(_event->EventId());
}

void EventPreparationScreenStrategyVip::OnScrollLevelsPanel() {
  _view.HideTooltip();
  // Until the tutorial is marked as shown, scrolling hides the bubble but leaves the hand alone.
  // TryShowVipTutorial scrolls the panel itself before it sets that flag.
  if (_event->EventData().Flag(PreparationEventFlags::IsVipTutorialShown)) _view.HideTutorialHand();
}

void EventPreparationScreenStrategyVip::OnStateChanged(PreparationEventState state) {
  const bool extraTimeOver = _event->EventData().Flag(PreparationEventFlags::IsExtraTimeFinished);
  switch (state) {
    case State::Disappeared:
    case State::DisappearedFromConfig:
      OpenStartScreen();
      break;
    case State::Finished:
      // Finishing has two outcomes here. While the extra-time flag is not set, the screen gives
      // way to the start screen; once it is set, the screen stays, with the VIP countdown hidden
      // and the timer stopped.
      if (!extraTimeOver) {
        OpenStartScreen();
        break;
      }
      if (auto* container = _view.VipUiContainer(); container && container->Timer()) {
        container->Timer()->GetNode().SetActive(false);
      }
      if (auto* timer = _view.Timer()) timer->StopTimer(true);
      break;
    case State::Active:
      // An event that becomes active again gets its timer configured for the VIP layout, where the
      // default strategy passes false.
      _view.ConfigureTimer(true);
      break;
    default:
      break;
  }
}

}  // namespace tessaly::preparation_event
