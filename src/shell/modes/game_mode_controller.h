#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/di/z_initialize_base.h"
#include "game_screen/popups/popup_host.h"
#include "game_screen/win_screen/win_screen_game_info.h"
#include "shell/modes/game_data.h"
#include "shell/modes/win_screen_config.h"

namespace tessaly::game {
class GameProfileManager;
class MatchProfileManager;
}  // namespace tessaly::game

namespace tessaly::game_screen {
class AnalyticsManager;
}

namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::shell {

class BaseGameModeStrategy;
class GameModeProviderBase;

/// Starts the levels of every mode, and passes what happens around a level to the strategy of the current one.
class GameModeController final : public core::ZInitializeBase, public game_screen::IGameModeController {
 public:
  using Result = game_screen::WinScreenGameInfo;

  GameModeController();

  /// The first provider of a mode stays.
  void RegisterGameModeProvider(GameMode gameMode, std::shared_ptr<GameModeProviderBase> provider);

  GameMode ActualGameMode() const { return _actualGameMode; }
  /// The request of the level started last; null before the first.
  const GameDataPtr& GameData() const { return _gameData; }

  /// Continues the mode's stored match or begins a new one, and loads the Game scene. Where there is no such level the
  /// player stays where they are. Throws `base::ArgumentError` for a mode without a provider.
  void RequestGameStart(GameDataPtr gameData, bool clearData) override;
  void RequestTutorial();

  void OnLevelStarted(const GameDataPtr& gameData);
  void OnLevelCompleted(const GameDataPtr& gameData);
  /// What the features that count wins are to hear of this won level, told once its result is on the disk. It is
  /// taken now, from the level as it ends: the result may reach the disk after a retry, when the player has moved on.
  base::Action WinStoredReport(const GameDataPtr& gameData) const;
  /// Lost or tied.
  void OnLevelFailed(const GameDataPtr& gameData);
  void OnGameScreenBackClick(const GameDataPtr& gameData);

  void OpenWinScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result);
  void OpenLooseScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result);
  void OpenTieScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result);
  void OpenMainScreen(ui::IWindowsManager& windows);
  /// The player has asked for the main menu, which the next Menu scene then opens, whatever screen the mode would
  /// return to.
  void ForgetReturnScreen();

  WinScreenConfig GetWinScreenConfig(base::Action onNextLevel, base::Action onMenu) const;
  /// Ready for a label.
  std::string GetLevelTitle() const;

 private:
  void OnInitialize() override;
  void TryUpdateGameMode(GameMode gameMode);
  void SendStartAnalytics(const IGameData& gameData) const;
  void CommonLevelDone();

  std::shared_ptr<BaseGameModeStrategy> _gameStrategy;
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  std::shared_ptr<game::MatchProfileManager> _matchProfileManager;
  std::shared_ptr<game_screen::AnalyticsManager> _analyticsManager;
  GameDataPtr _gameData;
  std::map<GameMode, std::shared_ptr<GameModeProviderBase>> _gameModesProviders;
  GameMode _actualGameMode = GameMode::Default;
};

}  // namespace tessaly::shell
