/*
 * Holds the behaviour that game modes share: beginning and storing a match, counting its result,
 * telling the other features about it, and opening the result screens. `LoadNewGame` picks the
 * ladder's level and hands it to `StartMatch`, which saves the match that the Game scene then
 * plays. When the level ends, the completed or failed call updates the counters, while the report
 * of a win is prepared separately and run once the result is stored. The result screen then offers
 * a level whose start goes back through `GameModeController`.
 */
#include "shell/modes/strategies/base_game_mode_strategy.h"

#include <cctype>

#include "base/format.h"
#include "base/numbers.h"
#include "core/data/data_provider.h"
#include "core/di/project_context.h"
#include "core/utils/z_time.h"
#include "game/levels/bot_difficulty_provider.h"
#include "game/levels/levels_catalog_provider.h"
#include "game/match/new_match.h"
#include "game/rules/game_constants.h"
#include "game/rules/game_mode.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game/vocabulary/bot_repeated_words_provider.h"
#include "platform/analytics/zorvane_analytics.h"
#include "prompts/rate_us/rate_us_controller.h"
#include "shell/constants.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/features/i_live_ops_facade.h"
#include "shell/features/i_tournaments_facade.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/windows/menu/main_menu_window_controller.h"
#include "shell/windows/win/win_screen_controller.h"

namespace tessaly::shell {
namespace {

using core::ProjectContext;

/// Null until the events framework runs.
std::shared_ptr<IEventsLevelSender> EventsSender() {
  return ProjectContext::GetInstance<IEventsCoreFacade>()->AppStateSender();
}

/// Of the level that a result screen's first button starts: the next after a win, the same again after a loss or a
/// tie.
GameStartSource StartSourceAfter(game_screen::WinStatus status) {
  switch (status) {
    case game_screen::WinStatus::Win:
      return GameStartSource::WinNewGame;
    case game_screen::WinStatus::Lose:
      return GameStartSource::LooseNewGame;
    case game_screen::WinStatus::Tie:
      return GameStartSource::TieNewGame;
    default:
      return static_cast<GameStartSource>(999);
  }
}

/// Where the level that a mode's stored match was begun for is kept, beside the match's own file.
std::string StoredMatchLevelKey(GameMode mode) {
  // The mode is part of the key, so each mode remembers the level of its own match and one mode's
  // start leaves the others' entries alone.
  return "SavedMatchLevel_" + game::GameModeExtensions::ToSaveFolderString(mode);
}

}  // namespace

// `_firstPlayRules` is built from `_gameProfileManager`, and members are initialised in the order
// the class declares them, so the manager has to be declared before the rules.
BaseGameModeStrategy::BaseGameModeStrategy()
    : _gameProfileManager(ProjectContext::GetInstance<game::GameProfileManager>()),
      _matchProfileManager(ProjectContext::GetInstance<game::MatchProfileManager>()),
      _rateUsController(ProjectContext::GetInstance<prompts::RateUsController>()),
      _botRepeatedWordsProvider(ProjectContext::GetInstance<game::BotRepeatedWordsProvider>()),
      _dataProvider(ProjectContext::GetInstance<core::IDataProvider>()),
      _firstPlayRules(_gameProfileManager) {}

// Returns false when there is no level to play, with no match stored; `RequestGameStart` then
// stops before loading the scene.
bool BaseGameModeStrategy::LoadNewGame(const IGameData& gameData) {
  const auto levels = ProjectContext::GetInstance<game::LevelsCatalogProvider>();
  const int balanceId = levels->ActiveBalanceId();
  // Past its end the ladder loops. A balance that is short or did not load must not cost the player their place.
  if (!levels->IsLevelExists(balanceId, _gameProfileManager->DefaultModeLevelId()) &&
      levels->IsLevelExists(balanceId, game::GameConstants::LoopLevelId)) {
    _gameProfileManager->ResetDefaultModeLevelId();
  }

  // Read again, as the reset above may have changed it. Say the balance ends at level 100 and the
  // player stands at 101: if the loop level exists the id has just been reset, and if not, 101 is
  // kept and looked up in vain below.
  const int levelId = _gameProfileManager->DefaultModeLevelId();
  const auto level = levels->GetLevel(gameData.GameMode, balanceId, levelId);
  if (!level) {
    // The report names balance and level together: balance 3 and level 101 give "3_101".
    platform::ZorvaneAnalytics::GameHandledException("levels", platform::HandledExceptionReason::no_data,
                                                     base::Format("{0}_{1}", balanceId, levelId));
    return false;
  }

  StartMatch(*level, gameData);
  return true;
}

// Builds the match from the level, numbers and saves it, then records which level it was begun
// for. An empty `levelKey` means that there is no level to remember.
void BaseGameModeStrategy::StartMatch(const game::GeneratedLevelData& level, const IGameData& gameData,
                                      std::string_view levelKey) {
  auto bots = game::BotDifficultyProvider::NewLevelProfiles(
      _gameProfileManager->TotalCompletedLevels(), level.PointsEnabled,
      ProjectContext::GetInstance<game::NewFeaturesProvider>()->Enabled());
  game::MatchProfileData match = game::NewMatch(level, _firstPlayRules.GetFirstPlayer(), std::move(bots));
  // Adding 1.0 makes the sum a double, so it cannot overflow before the cast limits it. No
  // finished levels give number 1, and a count already at the largest int stays there instead of
  // wrapping to a negative number.
  match.Number = base::SaturatingCast<int>(_gameProfileManager->GetLevelsFinished(gameData.GameMode) + 1.0);
  _matchProfileManager->SaveData(match);
  if (levelKey.empty()) {
    // Removes what an earlier match of this mode may have left; otherwise `StoredMatchLevel` would
    // name that old level for the new match.
    _dataProvider->Delete(StoredMatchLevelKey(gameData.GameMode));
  } else {
    _dataProvider->SetValue(StoredMatchLevelKey(gameData.GameMode), std::string(levelKey));
  }
  _botRepeatedWordsProvider->OnNewGameStarted();
}

// The key is looked for first so that "nothing recorded" comes back as an empty optional, distinct
// from any recorded string.
std::optional<std::string> BaseGameModeStrategy::StoredMatchLevel(GameMode mode) const {
  const std::string key = StoredMatchLevelKey(mode);
  if (!_dataProvider->HasKey(key)) return std::nullopt;
  return _dataProvider->GetValue<std::string>(key, "");
}

// Tells whether the stored match is played on this very board. The sizes are compared first, which
// keeps the loop within both boards, and letters are compared without regard to case: "CAT" and
// "cat" are the same board, "cat" and "cats" are not. Without a stored match the answer is false.
bool BaseGameModeStrategy::IsStoredBoard(const game::GeneratedLevelData& level) {
  const auto stored = ProjectContext::GetInstance<game::MatchProfileManager>()->MatchProfileData();
  if (!stored || stored->Board.size() != level.Level.size()) return false;
  for (std::size_t i = 0; i < level.Level.size(); ++i) {
    // The level's letter goes through `unsigned char` because `tolower` is undefined for negative
    // values, which a plain `char` can hold.
    if (std::tolower(static_cast<int>(stored->Board[i].Character)) !=
        std::tolower(static_cast<unsigned char>(level.Level[i]))) {
      return false;
    }
  }
  return true;
}

void BaseGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData) {
  if (const auto events = EventsSender()) events->AnyLevelStarted(gameData->GameMode);
}

// Counts a win. The events framework and the tournaments are not told here but in the action from
// `WinStoredReport`, which waits until the result is stored.
void BaseGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData) {
  // The match is over, so the level it was begun for is forgotten.
  _dataProvider->Delete(StoredMatchLevelKey(gameData->GameMode));
  _gameProfileManager->AddLevelsCompleted(gameData->GameMode, 1);
  // Wins raise both counters, while losses and ties raise only the finished one: three wins and
  // two losses add 3 to completed and 5 to finished. The finished count also numbers the next
  // match.
  _gameProfileManager->AddLevelsFinished(gameData->GameMode, 1);
  _rateUsController->Controller()->RegisterEvent(prompts::RateEventType::Success);
  // Live-ops start conditions count the levels of the other modes, once the counters above hold them.
  if (gameData->GameMode != game::GameMode::LiveOps) {
    const auto liveOps = ProjectContext::GetInstance<ILiveOpsFacade>();
    // With live ops disabled its sender is not even asked for; a null sender is skipped as well.
    if (const auto sender = liveOps->IsEnabled() ? liveOps->AppStateSender() : nullptr) {
      sender->OnNonLiveOpsLevelCompleted();
    }
  }
}

// Works in two steps: the tournaments hear at once that a result is on its way, and the returned
// action delivers it later. Both use the one `endedAt` taken here, so a delay in storing does not
// change when the level ended.
base::Action BaseGameModeStrategy::WinStoredReport(const GameDataPtr& gameData) {
  const base::DateTime endedAt = core::ZTime::UtcNow();
  // A tournament that ends meanwhile waits for this game before its result counts.
  ProjectContext::GetInstance<ITournamentsFacade>()->OnLevelBeingStored(endedAt);
  // Captures only the mode and the time, by value. The action can therefore run after this
  // strategy or the request is gone, and it looks up the receivers when it runs.
  return [mode = gameData->GameMode, endedAt] {
    if (const auto events = EventsSender()) events->AnyLevelCompleted(mode);
    ProjectContext::GetInstance<ITournamentsFacade>()->OnLevelCompleted(/*score=*/1, endedAt);
  };
}

// Takes losses and ties alike. Unlike a win, the events framework is told immediately, and the
// completed counter stays as it is.
void BaseGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData) {
  _dataProvider->Delete(StoredMatchLevelKey(gameData->GameMode));
  if (const auto events = EventsSender()) events->AnyLevelLose(gameData->GameMode);
  _gameProfileManager->AddLevelsFinished(gameData->GameMode, 1);
  _rateUsController->Controller()->RegisterEvent(prompts::RateEventType::Failure);
}

// Counterpart of `OnNewGameStarted` in `StartMatch`, reached after wins, losses and ties.
void BaseGameModeStrategy::CommonLevelDone() {
  _botRepeatedWordsProvider->OnGameDone();
}

// Common path of the win, loss and tie screens, which differ in the result they carry and in
// whether they pass `onSubscribe`.
void BaseGameModeStrategy::OpenResultScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData,
                                            const Result& result, base::Action onSubscribe) const {
  WinScreenSettings settings(*gameData, result, std::move(onSubscribe), /*needAnimation=*/true);
  // Set before the offer is made, because `OfferedLevel` counts from this number.
  settings.WinScreenGameInfo.Level = LevelNumber(*gameData, result);
  // A mode may offer nothing; the screen's named level and its start action then keep their
  // defaults.
  if (auto offer = OfferedLevel(gameData, settings.WinScreenGameInfo)) {
    settings.NamedLevel = offer->Number;
    settings.PlayNamedLevel = std::move(offer->Start);
  }
  windows.Open<WinScreenController>(std::move(settings), /*isPopup=*/false);
}

void BaseGameModeStrategy::OpenWinScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData,
                                         const Result& result) {
  // Only the win screen passes an action for `onSubscribe`, the one that leads to the rating
  // dialog.
  OpenResultScreen(windows, gameData, result, base::Guard(this, &BaseGameModeStrategy::OpenRateUs));
}

void BaseGameModeStrategy::OpenLooseScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData,
                                           const Result& result) {
  OpenResultScreen(windows, gameData, result);
}

void BaseGameModeStrategy::OpenTieScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData,
                                         const Result& result) {
  OpenResultScreen(windows, gameData, result);
}

std::optional<BaseGameModeStrategy::LevelOffer> BaseGameModeStrategy::OfferedLevel(const GameDataPtr& /*gameData*/,
                                                                                   const Result& result) const {
  // After a win on level 12 the offer is 13, after a loss or a tie it is 12 again. The action
  // holds just the start source and finds the controller when pressed, so it does not need this
  // strategy to be alive by then.
  const GameStartSource source = StartSourceAfter(result.WinStatus);
  return LevelOffer{result.IsWin() ? result.Level + 1 : result.Level, [source] {
                      ProjectContext::GetInstance<GameModeController>()->RequestGameStart(
                          std::make_shared<DefaultGameData>(source), /*clearData=*/false);
                    }};
}

// Also called directly by `GameModeController::OpenMainScreen`, past any override, when the player
// has asked for the main menu.
void BaseGameModeStrategy::OpenMainScreen(ui::IWindowsManager& windows) {
  windows.Open<MainMenuWindowController>();
}

void BaseGameModeStrategy::OpenRateUs() {
  _rateUsController->ShowRateDialog(GetPlacement());
}

// The next level comes first as the solid button, the menu second as the transparent one; each
// action is moved into its own button.
WinScreenConfig BaseGameModeStrategy::GetWinScreenConfig(base::Action onNextLevel, base::Action onMenu) const {
  return {{{Constants::Localization::WinScreenNextLevelTitleKey, /*IsTransparent=*/false, std::move(onNextLevel)},
           {Constants::Localization::WinScreenMainTitleKey, /*IsTransparent=*/true, std::move(onMenu)}}};
}

// For a result screen with a single way on: the one button reads as continue but runs the menu
// action.
WinScreenConfig BaseGameModeStrategy::ContinueOnly(base::Action onMenu) {
  return {{{Constants::Localization::WinScreenContinueTitleKey, /*IsTransparent=*/false, std::move(onMenu)}}};
}

// Asked of the match manager at each call, as is the time below. The strategy keeps no copy that
// could fall behind the match.
float BaseGameModeStrategy::Progress() const {
  return _matchProfileManager->Progress();
}

float BaseGameModeStrategy::Time1s() const {
  return _matchProfileManager->Time1S();
}

}  // namespace tessaly::shell
