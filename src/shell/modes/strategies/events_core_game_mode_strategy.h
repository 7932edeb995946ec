#pragma once

#include "shell/features/i_events_core_facade.h"
#include "shell/modes/game_mode_provider.h"

namespace tessaly::shell {

/// A level of one of the framework's events, after which the player returns to that event while it lasts.
class EventsCoreGameModeStrategy final : public BaseGameModeStrategy {
 public:
  explicit EventsCoreGameModeStrategy(std::shared_ptr<IEventsCoreFacade> facade);

  void OnLevelStarted(const GameDataPtr& gameData) override;
  void OnLevelResultStored(const GameDataPtr& gameData) override;
  void OnLevelFailed(const GameDataPtr& gameData) override;
  void OnGameScreenBackClick(const GameDataPtr& gameData) override;

  void OpenMainScreen(ui::IWindowsManager& windows) override;

  WinScreenConfig GetWinScreenConfig(base::Action /*onNextLevel*/, base::Action onMenu) const override {
    return ContinueOnly(std::move(onMenu));
  }

 private:
  RateUsPlacement GetPlacement() const override { return RateUsPlacement::core; }

  /// False for a request of another kind.
  bool KeepAndReportProgress(const GameDataPtr& gameData);

  std::shared_ptr<IEventsCoreFacade> _facade;
  std::shared_ptr<IEventsLevelSender> _appStateSender;
  /// Of the level played last.
  EventPlayRequestPtr _playRequest;
};

using EventsCoreGameModeProviderBase = GameModeProvider<EventsCoreGameModeStrategy, IEventsCoreFacade>;

}  // namespace tessaly::shell
