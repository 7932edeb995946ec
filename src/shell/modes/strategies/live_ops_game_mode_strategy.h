#pragma once

#include "shell/features/i_live_ops_facade.h"
#include "shell/modes/game_mode_provider.h"

namespace tessaly::shell {

/// A level of a live-ops event, after which the player returns to the event's screen.
class LiveOpsGameModeStrategy final : public BaseGameModeStrategy {
 public:
  explicit LiveOpsGameModeStrategy(std::shared_ptr<ILiveOpsFacade> facade);

  /// A level whose pack gives it a board plays that board, as its preview shows; any other plays the ladder's.
  bool LoadNewGame(const IGameData& gameData) override;
  /// A match begun on another level's board is not continued on this one.
  bool ContinuesStoredMatch(const IGameData& gameData) const override;
  void OnLevelStarted(const GameDataPtr& gameData) override;
  void OnLevelCompleted(const GameDataPtr& gameData) override;
  void OnLevelFailed(const GameDataPtr& gameData) override;
  void OnGameScreenBackClick(const GameDataPtr& gameData) override;

  void OpenMainScreen(ui::IWindowsManager& /*windows*/) override { _facade->OpenLiveOpsScreenFromWinScreen(); }

  WinScreenConfig GetWinScreenConfig(base::Action /*onNextLevel*/, base::Action onMenu) const override {
    return ContinueOnly(std::move(onMenu));
  }
  std::string GetLevelTitle() const override { return _gameData ? _gameData->LevelId : std::string(); }

 private:
  RateUsPlacement GetPlacement() const override { return RateUsPlacement::liveops; }
  /// Its place in the event's sequence.
  int LevelNumber(const IGameData& gameData, const Result& result) const override;
  std::optional<LevelOffer> OfferedLevel(const GameDataPtr& gameData, const Result& result) const override;

  /// False for a request of another kind.
  bool Keep(const GameDataPtr& gameData);

  std::shared_ptr<ILiveOpsFacade> _facade;
  std::shared_ptr<LiveOpsGameData> _gameData;
};

using LiveOpsGameModeProvider = GameModeProvider<LiveOpsGameModeStrategy, ILiveOpsFacade>;

}  // namespace tessaly::shell
