/*
 * Runs the path from a request for a level to the Game scene, then passes the level's events to
 * the current mode's strategy. A request first selects the mode, then decides whether the stored
 * match is continued or a new one begun, and only then reports the start and loads the scene. The
 * strategy is made by the mode's registered provider and kept until the mode changes. Most calls
 * rely on `OnInitialize` having set up the default strategy.
 */
#include "shell/modes/game_mode_controller.h"

#include "base/errors.h"
#include "base/format.h"
#include "core/di/project_context.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "platform/utils/device_utils.h"
#include "prompts/rate_us/rate_us_controller.h"
#include "shell/adapters/rewarded_facade.h"
#include "shell/modes/game_mode_provider.h"
#include "shell/modes/strategies/default_game_mode_strategy.h"
#include "shell/scenes/scene_helper.h"

namespace tessaly::shell {

using core::ProjectContext;

GameModeController::GameModeController() {
  // `RateUsController` is not used in this class, but the strategy made during `OnInitialize`
  // fetches it in its constructor.
  DependsOn<RewardedFacade, game_screen::AnalyticsManager, prompts::RateUsController, game::GameProfileManager,
            platform::IZorUtils>();
}

void GameModeController::OnInitialize() {
  _gameProfileManager = ProjectContext::GetInstance<game::GameProfileManager>();
  _matchProfileManager = ProjectContext::GetInstance<game::MatchProfileManager>();
  _analyticsManager = ProjectContext::GetInstance<game_screen::AnalyticsManager>();
  RegisterGameModeProvider(GameMode::Default, std::make_shared<DefaultGameModeProvider>());
  // The provider has to be registered first, or this call throws. From here on there is always a
  // strategy, which the forwarding calls below count on.
  TryUpdateGameMode(GameMode::Default);
  SetInitialized();
}

void GameModeController::RegisterGameModeProvider(GameMode gameMode, std::shared_ptr<GameModeProviderBase> provider) {
  _gameModesProviders.try_emplace(gameMode, std::move(provider));
}

void GameModeController::TryUpdateGameMode(GameMode gameMode) {
  // The null test matters for the very first call: `_actualGameMode` already starts as `Default`,
  // so comparing modes alone would leave the strategy unset.
  if (!_gameStrategy || gameMode != _actualGameMode) {
    // Refused before the mode is recorded, or a second request would be played with the previous mode's strategy.
    const auto provider = _gameModesProviders.find(gameMode);
    if (provider == _gameModesProviders.end())
      throw base::ArgumentError(base::Format("GameMode - {0} not found", base::EnumName(gameMode)));
    _actualGameMode = gameMode;
    _gameStrategy = provider->second->ProvideMode();
  }
  // Done even when the mode stays the same, because the count of finished levels may have grown
  // since. A match is numbered one above that count when it begins: after 3 finished levels it
  // carries 4, and once the count itself is 4 that match has been counted.
  _matchProfileManager->UpdateGameMode(gameMode);
  _matchProfileManager->ClearIfCounted(_gameProfileManager->GetLevelsFinished(gameMode));
}

void GameModeController::RequestGameStart(GameDataPtr gameData, bool clearData) {
  TryUpdateGameMode(gameData->GameMode);
  // A restart from the menu drops the stored match even when `clearData` is false, so the checks
  // below find nothing to continue.
  if (clearData || gameData->GameStartSource == GameStartSource::MenuRestart) _matchProfileManager->ClearData();
  // Continuing a stored match counts as an attempt too, not only beginning a new one.
  _gameProfileManager->AddLevelsAttempts(gameData->GameMode, 1);
  // A match stored for another level than the requested one is dropped here, which makes the next
  // check begin a new game instead.
  if (_matchProfileManager->IsContinue() && !_gameStrategy->ContinuesStoredMatch(*gameData)) {
    _matchProfileManager->ClearData();
  }
  // With a match to continue, `LoadNewGame` is not called at all. When it is called and finds no
  // level, the return comes before the request is recorded or the scene changes.
  if (!_matchProfileManager->IsContinue() && !_gameStrategy->LoadNewGame(*gameData)) return;

  SendStartAnalytics(*gameData);
  // Moved only after the analytics have read it; `gameData` is null from here on.
  _gameData = std::move(gameData);
  SceneHelper::LoadScene(ProjectScenes::Game);
}

void GameModeController::RequestTutorial() {
  // The source tells the analytics which event to send: a stored match is reported as continued,
  // anything else as a start.
  const auto request = std::make_shared<DefaultGameData>(
      _matchProfileManager->IsContinue() ? GameStartSource::MenuContinue : GameStartSource::MenuNewGame);
  request->IsTutorial = true;
  RequestGameStart(request, /*clearData=*/false);
}

// Needs a stored match, which `RequestGameStart` has by then: either the continued one or the one
// `LoadNewGame` has just begun.
void GameModeController::SendStartAnalytics(const IGameData& gameData) const {
  const int level = _gameProfileManager->GetUserDisplayLevel(gameData.GameMode);
  const auto match = _matchProfileManager->MatchProfileData();
  if (gameData.GameStartSource == GameStartSource::MenuContinue) {
    _analyticsManager->GameAnalytics().SendGameContinue({level, *match});
  } else {
    _analyticsManager->GameAnalytics().SendGameStart({gameData.GameStartSource, level, *match});
  }
}

void GameModeController::OnLevelStarted(const GameDataPtr& gameData) {
  _gameStrategy->OnLevelStarted(gameData);
}

void GameModeController::OnLevelCompleted(const GameDataPtr& gameData) {
  // The strategy goes first because the base one raises the counters that `CommonLevelDone` reads.
  // With nine levels finished before, this one is reported as the tenth; the other way round it
  // would still say nine.
  _gameStrategy->OnLevelCompleted(gameData);
  CommonLevelDone();
}

base::Action GameModeController::WinStoredReport(const GameDataPtr& gameData) const {
  return _gameStrategy->WinStoredReport(gameData);
}

void GameModeController::OnLevelFailed(const GameDataPtr& gameData) {
  _gameStrategy->OnLevelFailed(gameData);
  CommonLevelDone();
}

// Shared ending of won and failed levels, so both marketing events get a count that includes
// losses and ties.
void GameModeController::CommonLevelDone() {
  const int finished = _gameProfileManager->TotalLevelsFinished();
  _analyticsManager->MarketingAnalytics().SentSolved(finished);
  _analyticsManager->MarketingAnalytics().SentEvery(finished);
  _gameStrategy->CommonLevelDone();
}

void GameModeController::OnGameScreenBackClick(const GameDataPtr& gameData) {
  _gameStrategy->OnGameScreenBackClick(gameData);
}

void GameModeController::OpenWinScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData,
                                       const Result& result) {
  _gameStrategy->OpenWinScreen(windows, gameData, result);
}

void GameModeController::OpenLooseScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData,
                                         const Result& result) {
  _gameStrategy->OpenLooseScreen(windows, gameData, result);
}

void GameModeController::OpenTieScreen(ui::IWindowsManager& windows, const GameDataPtr& gameData,
                                       const Result& result) {
  _gameStrategy->OpenTieScreen(windows, gameData, result);
}

void GameModeController::OpenMainScreen(ui::IWindowsManager& windows) {
  // The qualified call bypasses any override, so a player who asked for the main menu gets it even
  // in a mode that returns to a screen of its own.
  if (_gameStrategy->TakeMainMenuRequest()) return _gameStrategy->BaseGameModeStrategy::OpenMainScreen(windows);
  _gameStrategy->OpenMainScreen(windows);
}

void GameModeController::ForgetReturnScreen() {
  // May come before a strategy exists; then there is no return screen to forget.
  if (_gameStrategy) _gameStrategy->ForgetReturnScreen();
}

WinScreenConfig GameModeController::GetWinScreenConfig(base::Action onNextLevel, base::Action onMenu) const {
  return _gameStrategy->GetWinScreenConfig(std::move(onNextLevel), std::move(onMenu));
}

std::string GameModeController::GetLevelTitle() const {
  return _gameStrategy->GetLevelTitle();
}

}  // namespace tessaly::shell
