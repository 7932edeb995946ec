#pragma once

#include <memory>
#include <string>

#include "base/object.h"
#include "base/ref.h"
#include "preparation_event/records/preparation_event_enums.h"
#include "preparation_event/ui/screen/event_preparation_screen_settings.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::events {
class CommonEventThemesController;
class SubControllerLocalization;
}  // namespace tessaly::events

namespace tessaly::preparation_event {

class EventPreparationController;
class EventPreparationLevelItem;
class EventPreparationScreenAnimationBase;
class EventPreparationScreenController;
class EventPreparationScreenView;
class SubControllerProcessor;
class SubControllerSounds;
class SubControllerUi;

/// What the event screen shows for its event's state, which animation plays, and what its buttons do. The window makes
/// one when it opens and calls it as it shows, takes input (after opening and after every popup over it), stops taking
/// input and hides. It lives as long as the window.
class EventPreparationScreenStrategyBase : public base::Object {
 public:
  EventPreparationScreenStrategyBase(EventPreparationScreenController& screenController,
                                     EventPreparationScreenView& view, const EventPreparationScreenSettings& settings,
                                     ui::IWindowsManager& manager);
  ~EventPreparationScreenStrategyBase() override;

  std::string ScreenId() const { return "ge_screen"; }
  /// The screen shows the event as over; fixed when the window opens.
  bool IsCompletedState() const { return _isCompletedState; }
  /// The completed state, once no gift waits to be presented.
  bool IsFinishedSquareShown() const;
  EventPreparationScreenAnimationBase* Animation() const { return _animation.get(); }

  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  virtual void OnLevelsPanelItemClick(EventPreparationLevelItem& levelItem) = 0;
  virtual void OnBackButton();

  void OnInfoButton();
  void OnPlayButton();
  void OnMainButton();
  /// Leaves for the start screen, first closing at once whatever covers the event screen.
  void OpenStartScreen();

 protected:
  /// Wires the back, help and action buttons and the back key; false when the first-time tutorial opened instead.
  bool SubscribeButtons();
  void ShowPlayHintIfDue();
  presentation::OutsideText ActionButtonText() const;
  void ScreenAction(std::string_view action) const;

  EventPreparationScreenController& _screenController;
  EventPreparationScreenView& _view;
  const EventPreparationScreenSettings& _settings;
  base::Ref<ui::IWindowsManager> _manager;
  EventPreparationController& _controller;
  SubControllerProcessor& _processor;
  SubControllerUi& _uiController;
  SubControllerSounds& _soundsController;
  events::CommonEventThemesController& _themesController;
  std::shared_ptr<PreparationEvent> _event;
  bool _isCompletedState = false;
  bool _needUpdateAnimationOnSubscribe = false;
  std::shared_ptr<EventPreparationScreenAnimationBase> _animation;
  base::Ref<EventPreparationLevelItem> _lastTooltipItem;
};

/// The screen without VIP mode.
class EventPreparationScreenStrategyDefault final : public EventPreparationScreenStrategyBase {
 public:
  using EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase;

  void OnShow() override;
  void OnHide() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnLevelsPanelItemClick(EventPreparationLevelItem& /*levelItem*/) override {}

  void SetAnimation(bool isNewAnimations);
  void OnStateChanged(PreparationEventState state);

 private:
  void SubscribeNextFrame();
};

/// The VIP layout: the get-VIP button, the VIP countdown, the item choice of won rewards and the VIP tutorial.
class EventPreparationScreenStrategyVip final : public EventPreparationScreenStrategyBase {
 public:
  using EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase;

  void OnShow() override;
  void OnHide() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnLevelsPanelItemClick(EventPreparationLevelItem& levelItem) override;
  void OnBackButton() override;

  void SetAnimation();
  void OnStateChanged(PreparationEventState state);
  /// For an event switched to VIP mode while the screen shows.
  void OnVipActivated();
  void OnGetVipButton();
  void OnScrollLevelsPanel();
  void ShowLevelsPanelTooltip(EventPreparationLevelItem& levelItem);
  /// Points at the reward before the current one, once per event, when the panel shows and no choice is open.
  void TryShowVipTutorial();

 private:
  void SubscribeNextFrame();
  bool IsItemChoiceOpen() const;
};

}  // namespace tessaly::preparation_event
