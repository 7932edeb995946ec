#pragma once

#include "shell/features/i_daily_challenge_facade.h"
#include "shell/modes/game_mode_provider.h"

namespace tessaly::shell {

/// A day of the calendar. Wins and losses end on the daily challenge's own screens, a tie on the shell's.
class DailyChallengeGameModeStrategy final : public BaseGameModeStrategy {
 public:
  explicit DailyChallengeGameModeStrategy(std::shared_ptr<IDailyChallengeFacade> facade);

  /// A day whose month package gives it a board plays that board; any other plays the ladder's. The sender keeps a
  /// stored match to its own day.
  bool LoadNewGame(const IGameData& gameData) override;

  void OnLevelStarted(const GameDataPtr& gameData) override;
  void OnLevelCompleted(const GameDataPtr& gameData) override;
  void OnLevelFailed(const GameDataPtr& gameData) override;
  void OnGameScreenBackClick(const GameDataPtr& gameData) override;

  void OpenWinScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result) override;
  void OpenLooseScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result) override;
  /// The player goes back to where they came from: the main menu's banner, or the calendar.
  void OpenMainScreen(ui::IWindowsManager& windows) override;
  void ForgetReturnScreen() override {
    _isBackFromGameScreen = false;
    BaseGameModeStrategy::ForgetReturnScreen();
  }

  std::string GetLevelTitle() const override { return _gameData ? _gameData->LevelTitle : std::string(); }

 private:
  RateUsPlacement GetPlacement() const override { return RateUsPlacement::dc; }
  /// The shell's screen ends only a tie, after which the same day is played again.
  std::optional<LevelOffer> OfferedLevel(const GameDataPtr& gameData, const Result& result) const override;

  /// Reports the progress, and gives what all three screens share.
  DailyResultScreen PrepareResultScreen();
  void OpenCalendarWindow(const StarCorners& starCorners);
  void RestartAfterLose();
  base::DateTime Date() const { return _sender->CurrentDate(); }

  std::shared_ptr<IDailyChallengeFacade> _facade;
  std::shared_ptr<IDailyLevelSender> _sender;
  std::shared_ptr<IDailyChallengeScreens> _screens;
  std::shared_ptr<DailyChallengeGameData> _gameData;
  /// As told at the level's end: 1 for a win.
  float _reportedProgress = 0;
  bool _isBackFromGameScreen = false;
};

using DailyChallengeGameModeProvider = GameModeProvider<DailyChallengeGameModeStrategy, IDailyChallengeFacade>;

}  // namespace tessaly::shell
