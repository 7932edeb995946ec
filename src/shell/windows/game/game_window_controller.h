#pragma once

#include <memory>

#include "game_screen/win_screen/win_screen_game_info.h"
#include "shell/windows/game/game_window_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::platform {
class IZorAppController;
}

namespace tessaly::game {
class GameProfileManager;
class MatchProfileManager;
struct MatchProfileData;
}  // namespace tessaly::game

namespace tessaly::game_screen {
class AnalyticsManager;
struct GameAnalyticsData;
class GameManager;
class IGameData;
}  // namespace tessaly::game_screen

namespace tessaly::shell {

class GameModeController;
class GameWindowAds;
struct RewardRequestCompletionData;
class SoundManager;
class SupportBadge;
class Timer;

struct GameWindowSettings {
  base::Ref<game_screen::GameManager> GameManager;
};

/// The window in which one level is played. It wires the buttons to the match, saves what the match reports, counts the
/// play time, and hands the result to the game mode. The Game scene opens it once.
class GameWindowController : public ui::AbstractWindowController<GameWindowView>, public ui::IOpen<GameWindowSettings> {
 public:
  GameWindowController();

  std::string ScreenId() const override;
  const base::Ref<ui::IWindowsManager>& WindowsManager() const { return _manager; }

  void Open(GameWindowSettings settings) override;

 protected:
  void OnInit() override;
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnUnload() override;
  virtual void OnTimerTick(float time);

 private:
  // The buttons, in game_window_buttons.cpp.
  void Back();
  void Settings();
  void Submit();
  void Hint();
  void Shuffle();
  void Definition();
  void SpendHint();
  void AskForHints();
  void OnHintRequestCompleted(const RewardRequestCompletionData& completion);
  bool IsLocked() const;

  void ListenToMatch();
  void OnDataChanged(const game::MatchProfileData& snapshot);
  void OnAppFocusChanged(bool hasFocus);
  void OnGameCompleted(const game_screen::WinScreenGameInfo& info);
  void OnWin();
  void OpenWinScreen();

  int LevelNumber() const;
  game_screen::GameAnalyticsData GetGameAnalyticsData() const;

  std::shared_ptr<GameModeController> _gameModeController;
  std::shared_ptr<SoundManager> _soundManager;
  std::shared_ptr<game::MatchProfileManager> _matchProfileManager;
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  std::shared_ptr<platform::IZorAppController> _appController;
  std::shared_ptr<game_screen::AnalyticsManager> _analyticsManager;

  std::shared_ptr<game_screen::IGameData> _gameData;
  base::Ref<game_screen::GameManager> _gameManager;
  std::shared_ptr<Timer> _timer;
  std::shared_ptr<GameWindowAds> _ads;
  std::shared_ptr<SupportBadge> _supportBadge;
  /// Owns the subscriptions that last while the window takes input.
  std::shared_ptr<base::Object> _listener;
  game_screen::WinScreenGameInfo _result;
  /// The match was won while another window covered this one.
  bool _isWinPending = false;
  bool _isFirstShowDone = false;
};

}  // namespace tessaly::shell
