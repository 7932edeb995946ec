#pragma once

#include "shell/features/i_events_core_facade.h"
#include "shell/modes/game_mode_provider.h"

namespace tessaly::shell {

/// A level of one of the framework's events, after which the player returns to that event while it lasts.
class EventsCoreGameModeStrategy final : public BaseGameModeStrategy {
 public:
  explicit EventsCoreGameModeStrategy(std::shared_ptr<IEventsCoreFacade> facade);

  /// A level whose event's levels package gives it a board plays that board; any other plays the ladder's.
  bool LoadNewGame(const IGameData& gameData) override;
  /// A match begun on another level's board is not continued on this one.
  bool ContinuesStoredMatch(const IGameData& gameData) const override;

  void OnLevelStarted(const GameDataPtr& gameData) override;
  base::Action WinStoredReport(const GameDataPtr& gameData) override;
  void OnLevelFailed(const GameDataPtr& gameData) override;
  void OnGameScreenBackClick(const GameDataPtr& gameData) override;

  void OpenMainScreen(ui::IWindowsManager& windows) override;
  void ForgetReturnScreen() override {
    _playRequest = nullptr;
    BaseGameModeStrategy::ForgetReturnScreen();
  }

  WinScreenConfig GetWinScreenConfig(base::Action /*onNextLevel*/, base::Action onMenu) const override {
    return ContinueOnly(std::move(onMenu));
  }

 private:
  RateUsPlacement GetPlacement() const override { return RateUsPlacement::core; }
  /// Its place in the event's chain of levels, for an event whose own levels are played in turn.
  int LevelNumber(const IGameData& gameData, const Result& result) const override;
  std::optional<LevelOffer> OfferedLevel(const GameDataPtr& gameData, const Result& result) const override;

  /// The board of the requested level, from the "Board" of the level's file in its event's levels package.
  std::optional<game::GeneratedLevelData> LevelBoard(const IGameData& gameData) const;
  /// False for a request of another kind.
  bool KeepAndReportProgress(const GameDataPtr& gameData);

  std::shared_ptr<IEventsCoreFacade> _facade;
  std::shared_ptr<IEventsLevelSender> _appStateSender;
  /// Of the level played last.
  EventPlayRequestPtr _playRequest;
};

using EventsCoreGameModeProviderBase = GameModeProvider<EventsCoreGameModeStrategy, IEventsCoreFacade>;

}  // namespace tessaly::shell
