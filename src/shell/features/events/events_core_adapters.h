#pragma once

#include <array>
#include <memory>
#include <string>

#include "events/core/adapters/events_adapters.h"
#include "game/rules/game_mode.h"

namespace tessaly::game {
class GameProfileManager;
}

namespace tessaly::shell {

class GameModeController;

/// The project's windows; the start screen is the main menu of the Menu scene.
class EventsAdapterUi final : public events::IEventsAdapterUi {
 public:
  base::Ref<ui::IWindowsManager> GetWindowsManager() override;
  void OpenStartScreen() override;
  void ReturnToWinScreen() override;
};

/// The completed levels of the modes that count for events: all but the events' own.
class LevelsCounter final : public base::Object {
 public:
  base::Event<std::uint32_t> CompletedLevelsCountChanged;

  explicit LevelsCounter(std::shared_ptr<game::GameProfileManager> gameProfileManager);

  std::uint32_t CompletedLevelsCount() const { return _completedLevelsCount; }
  void SetCompletedLevelsCount(std::uint32_t count);
  void RecalculateCompletedLevels();

 private:
  static constexpr std::array kAccountedGameModes = {game::GameMode::Default, game::GameMode::DailyChallenge,
                                                     game::GameMode::LiveOps};

  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  std::uint32_t _completedLevelsCount = 0;
};

/// The levels the framework counts, the player's segment (always 0 here) and the start of an event level.
class EventsAdapterLevels final : public base::Object, public events::IEventsAdapterLevels {
 public:
  EventsAdapterLevels(std::shared_ptr<LevelsCounter> counter, std::shared_ptr<GameModeController> gameModeController);

  std::uint32_t CompletedLevelsCount() const override { return _counter->CompletedLevelsCount(); }
  int GetSegment() override { return 0; }
  int GetSegmentationParameter(std::uint32_t /*eventTypeId*/) override { return 0; }
  /// Keeps the request and starts an events-framework game with it, keeping saved data.
  void RequestLevelStart(events::EventPlayRequestPtr request) override;

  const events::EventPlayRequestPtr& LastRequest() const { return _eventPlayRequestCache; }

 private:
  std::shared_ptr<LevelsCounter> _counter;
  /// Weak: the game modes hold the events strategy, which reaches this adapter through the facade.
  std::weak_ptr<GameModeController> _gameModeController;
  events::EventPlayRequestPtr _eventPlayRequestCache;
};

class EventsAdapterTutorial final : public base::Object, public events::IEventsAdapterTutorial {
 public:
  explicit EventsAdapterTutorial(std::shared_ptr<game::GameProfileManager> gameProfileManager);

  bool IsTutorialCompleted() const override;

 private:
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
};

/// The shell names no banner type.
class EventsAdapterBannerType final : public events::IEventsAdapterBannerType {
 public:
  std::string GetBannerType() override { return {}; }
};

/// Event rewards are not credited: every type may be shown, and claiming grants nothing.
class EventsAdapterRewards final : public events::IEventsAdapterRewards {
 public:
  bool CanShowReward(events::EventsRewardType) override { return true; }
  void ClaimRewards(const std::vector<events::EventsReward>&) override {}
};

}  // namespace tessaly::shell
