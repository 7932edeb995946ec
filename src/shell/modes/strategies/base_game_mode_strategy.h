#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/object.h"
#include "base/ref.h"
#include "game/rules/first_play_rules.h"
#include "game_screen/win_screen/win_screen_game_info.h"
#include "prompts/rate_us/rate_us_analytics.h"
#include "shell/modes/game_data.h"
#include "shell/modes/win_screen_config.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::game {
class BotRepeatedWordsProvider;
struct GeneratedLevelData;
class MatchProfileManager;
}  // namespace tessaly::game

namespace tessaly::prompts {
class RateUsController;
}

namespace tessaly::ui {
class AbstractWidgetController;
class IWindowsManager;
}  // namespace tessaly::ui

namespace tessaly::shell {

/// What a game mode does around a level, with the behaviour that all modes share. It lives for as long as its mode is
/// the current one.
class BaseGameModeStrategy : public base::Object {
 public:
  using Result = game_screen::WinScreenGameInfo;
  using Widgets = std::vector<base::Ref<ui::AbstractWidgetController>>;

  /// Stores a new match on the player's level of the ladder, which every mode plays unless its level has a board of
  /// its own. False, with a report, when there is no such level.
  virtual bool LoadNewGame(const IGameData& gameData);
  /// Whether the stored, unfinished match is the one that `gameData` asks for.
  virtual bool ContinuesStoredMatch(const IGameData& /*gameData*/) const { return true; }

  virtual void OnLevelStarted(const GameDataPtr& gameData);
  /// Inside the write that stores the result: what is told here reaches the disk with it, or not at all.
  virtual void OnLevelCompleted(const GameDataPtr& gameData);
  /// What to tell once the won level's result is on the disk, which may be after a retry, when another level or mode
  /// is on: it keeps what it needs of the level as it ends. A feature that adds up wins (a tournament's games, an
  /// event's levels) hears of a win only so: told before, it could keep a win whose match a kill then brings back to be
  /// won again. The tournaments hear at once that the win is on its way, so that a result waits for it.
  virtual base::Action WinStoredReport(const GameDataPtr& gameData);
  virtual void OnLevelFailed(const GameDataPtr& gameData);
  virtual void OnGameScreenBackClick(const GameDataPtr& /*gameData*/) {}
  virtual void CommonLevelDone();

  virtual void OpenWinScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result);
  virtual void OpenLooseScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result);
  virtual void OpenTieScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result);
  virtual void OpenMainScreen(ui::IWindowsManager& windows);
  /// The player has asked for the main menu: the next Menu scene opens that, not the screen that the mode would return
  /// to.
  virtual void ForgetReturnScreen() { _mainMenuAsked = true; }
  /// Whether the main menu was asked for since the last Menu scene; asking answers it.
  bool TakeMainMenuRequest() { return std::exchange(_mainMenuAsked, false); }

  virtual WinScreenConfig GetWinScreenConfig(base::Action onNextLevel, base::Action onMenu) const;
  virtual std::string GetLevelTitle() const { return {}; }
  virtual Widgets GetWidgetList() const { return WidgetControllers; }

 protected:
  using RateUsPlacement = prompts::RateUsAnalytics::Placement;

  BaseGameModeStrategy();

  /// The level that a result screen's first button names, and what starts it.
  struct LevelOffer {
    int Number = 0;
    base::Action Start;
  };

  virtual RateUsPlacement GetPlacement() const = 0;
  virtual void OpenRateUs();
  /// The number that the result screen gives the level just played: its place among the levels it belongs to.
  virtual int LevelNumber(const IGameData& /*gameData*/, const Result& result) const { return result.Level; }
  /// The level to play after `result`: the next one after a win, the same one again after a loss or a tie. None where
  /// nothing is left to play, and the screen's button then leads to the mode's own screen. The ladder always has one.
  virtual std::optional<LevelOffer> OfferedLevel(const GameDataPtr& gameData, const Result& result) const;

  /// For a mode whose next level is chosen on a screen of its own.
  static WinScreenConfig ContinueOnly(base::Action onMenu);

  /// Stores a new match on `level`, numbered as the next of the mode. `levelKey` names the feature's level that the
  /// match is begun for, kept beside it until the level ends; empty for a match that belongs to no level of its own.
  void StartMatch(const game::GeneratedLevelData& level, const IGameData& gameData, std::string_view levelKey = {});
  /// The `levelKey` of the stored match of `mode`; none when no level was noted beside it, as for a match stored by a
  /// version that did not note them.
  std::optional<std::string> StoredMatchLevel(GameMode mode) const;
  /// Whether the stored match was dealt `level`'s board.
  static bool IsStoredBoard(const game::GeneratedLevelData& level);
  void OpenResultScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData, const Result& result,
                        base::Action onSubscribe = {}) const;

  // Of the stored match.
  float Progress() const;
  float Time1s() const;

  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  Widgets WidgetControllers;

 private:
  std::shared_ptr<game::MatchProfileManager> _matchProfileManager;
  std::shared_ptr<prompts::RateUsController> _rateUsController;
  std::shared_ptr<game::BotRepeatedWordsProvider> _botRepeatedWordsProvider;
  std::shared_ptr<core::IDataProvider> _dataProvider;
  game::FirstPlayRules _firstPlayRules;
  bool _mainMenuAsked = false;
};

}  // namespace tessaly::shell
