#pragma once

#include <vector>

#include "base/object.h"
#include "preparation_event/ui/screen/event_preparation_level_data.h"
#include "preparation_event/ui/screen/event_preparation_screen_settings.h"

namespace tessaly::preparation_event {

class EventPreparationScreenController;
class EventPreparationScreenStrategyVip;
class EventPreparationScreenView;
class SubControllerUi;

/// What the event screen plays each time it shows: where the levels panel stands at first, and what runs once the
/// screen takes input. The strategy makes one per showing and calls `OnShow` after configuring the view,
/// `OnSubscribe` when the screen is live, and `OnHide` when it goes.
class EventPreparationScreenAnimationBase : public base::Object {
 public:
  struct PanelStart {
    int levelIndex = 0;
    bool isWin = false;
    bool needFullProgress = false;
  };

  EventPreparationScreenAnimationBase(EventPreparationScreenController& controller, EventPreparationScreenView& view,
                                      const EventPreparationScreenSettings& settings, PanelStart panel);
  ~EventPreparationScreenAnimationBase() override;

  virtual void OnShow() = 0;
  virtual void OnSubscribe() = 0;
  virtual void OnHide() = 0;

  int LevelsPanelIndex() const { return _levelsPanelIndex; }
  const std::vector<EventPreparationLevelData>& LevelsPanelData() const { return _levelsPanelData; }

 protected:
  /// The panel as it stands while the current level is played.
  static PanelStart CurrentPanel(const EventPreparationScreenSettings& settings);
  void SetPanelData(const PanelStart& panel);
  void ConfigurePanel(bool needUpdateProgress, bool resetScroll);
  void LockScreen();
  void UnlockScreen();

  EventPreparationScreenController& _controller;
  EventPreparationScreenView& _view;
  const EventPreparationScreenSettings& _settings;
  PreparationEvent& _event;
  std::vector<EventPreparationLevelData> _levelsPanelData;
  int _levelsPanelIndex = 0;
};

/// The won screen: the panel is set to the end and put away.
class EventPreparationScreenAnimationCompleted : public EventPreparationScreenAnimationBase {
 public:
  EventPreparationScreenAnimationCompleted(EventPreparationScreenController& controller,
                                           EventPreparationScreenView& view,
                                           const EventPreparationScreenSettings& settings);

  void OnShow() override;
  void OnSubscribe() override {}
  void OnHide() override {}
};

/// The won VIP screen keeps its panel, and offers the VIP finish popup or the VIP tutorial once live.
class EventPreparationScreenAnimationCompletedVip final : public EventPreparationScreenAnimationCompleted {
 public:
  EventPreparationScreenAnimationCompletedVip(EventPreparationScreenController& controller,
                                              EventPreparationScreenView& view,
                                              const EventPreparationScreenSettings& settings,
                                              SubControllerUi& uiController,
                                              EventPreparationScreenStrategyVip& strategy);

  void OnShow() override;
  void OnSubscribe() override;

 private:
  SubControllerUi& _uiController;
  EventPreparationScreenStrategyVip& _strategy;
};

/// Nothing new: the panel comes to the current reward and plays its progress and gift, then the screen unlocks.
class EventPreparationScreenAnimationNoNewItems : public EventPreparationScreenAnimationBase {
 public:
  EventPreparationScreenAnimationNoNewItems(EventPreparationScreenController& controller,
                                            EventPreparationScreenView& view,
                                            const EventPreparationScreenSettings& settings);

  void OnShow() override;
  void OnSubscribe() override;
  void OnHide() override {}
  virtual void OnStartAnimationCompleted();
};

/// As the plain one, with the get-VIP button locked until the panel has played, and the VIP tutorial after it.
class EventPreparationScreenAnimationNoNewItemsVip final : public EventPreparationScreenAnimationNoNewItems {
 public:
  EventPreparationScreenAnimationNoNewItemsVip(EventPreparationScreenController& controller,
                                               EventPreparationScreenView& view,
                                               const EventPreparationScreenSettings& settings,
                                               EventPreparationScreenStrategyVip& strategy);

  void OnShow() override;
  void OnStartAnimationCompleted() override;

 private:
  EventPreparationScreenStrategyVip& _strategy;
};

}  // namespace tessaly::preparation_event
