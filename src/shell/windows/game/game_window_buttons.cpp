/*
 * Answers the buttons of the game window: leaving, settings, submitting, shuffling, hints and
 * definitions. The match does the work, while the handlers here add the click and keep the stored
 * counts and the analytics in step with it. A hint is either spent from the player's stock or,
 * with none left, earned through a rewarded advertisement whose answer comes back in
 * `OnHintRequestCompleted`.
 */
#include "base/strings.h"
#include "core/di/project_context.h"
#include "game/config/config_validator.h"
#include "game/dictionary/word_definitions.h"
#include "game/match/game_ui_locker.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/controls/definition_view.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/popups/definition_window_view_controller.h"
#include "game_screen/popups/zor_popup_provider.h"
#include "game_screen/window/game_window_components_provider.h"
#include "platform/analytics/zorvane_analytics.h"
#include "shell/adapters/rewarded_facade.h"
#include "shell/constants.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/modes/timer.h"
#include "shell/scenes/scene_helper.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/game/game_window_ads.h"
#include "shell/windows/game/game_window_controller.h"
#include "shell/windows/settings/settings_navigation.h"

namespace tessaly::shell {

using core::ProjectContext;

bool GameWindowController::IsLocked() const {
  return _gameManager->GameUiLocker()->AnyLockActive();
}

void GameWindowController::Back() {
  // The manager is null until `Open` has run. The back key comes here too, so the locks are tested
  // rather than left to the blocked buttons.
  if (!_gameManager || IsLocked() || _gameManager->GameUiLocker()->AnyFlyLockActive()) return;
  if (_gameManager->IsTutorialActive()) return;

  _analyticsManager->GameAnalytics().SendGameQuit(GetGameAnalyticsData());
  _soundManager->PlayButtonClick();
  // The order matters: unsubscribing pauses the timer, whose last tick puts the final time into
  // the match, then the match is saved, and the timer is reset after that.
  Unsubscribe();
  _matchProfileManager->SaveData();
  _timer->Reset();
  Hide(/*beforePopup=*/false, /*playAnimation=*/true, {});
  _gameModeController->OnGameScreenBackClick(_gameData);
  SceneHelper::LoadScene(ProjectScenes::Menu);
}

void GameWindowController::Settings() {
  if (IsLocked()) return;
  _soundManager->PlayButtonClick();
  platform::ZorvaneAnalytics::SendEvent(SettingsNavigation::kSettingsClickEvent, {});
  SettingsNavigation::OpenSettings(*_manager, ScreenId());
}

void GameWindowController::Submit() {
  _soundManager->PlayButtonClick();
  _gameManager->Submit();
}

void GameWindowController::Shuffle() {
  if (IsLocked()) return;
  _soundManager->PlayButtonClick();
  // One button does both jobs, and the match says which at the time of the click.
  if (_gameManager->ShuffleButtonMode() == game_screen::ShuffleButtonMode::Recall) {
    _matchProfileManager->RecallUsed();
    _gameManager->Recall();
  } else {
    // The shuffle reports the new board, and the count is written along with it.
    _matchProfileManager->ShuffleUsed(/*save=*/false);
    _gameManager->Shuffle();
  }
}

void GameWindowController::Hint() {
  if (IsLocked()) return;
  _soundManager->PlayButtonClick();
  _gameProfileManager->HintsCount() > 0 ? SpendHint() : AskForHints();
}

void GameWindowController::SpendHint() {
  // A refused hint costs nothing: with 3 in stock, the count stays 3 on false and becomes 2 on
  // true.
  if (!_gameManager->Hint()) return;
  _matchProfileManager->HintUsed();
  _analyticsManager->HintAnalytics().SendHintUsed(LevelNumber());
  _gameProfileManager->SetHintsCount(_gameProfileManager->HintsCount() - 1);
}

void GameWindowController::AskForHints() {
  const auto rewardedFacade = ProjectContext::GetInstance<RewardedFacade>();
  // Comes before `BeginBreak`, so a second click during a request doesn't begin another break.
  if (rewardedFacade->IsProcessingRequest()) return;
  _ads->BeginBreak();
  _analyticsManager->HintAnalytics().SendHintNeeded(LevelNumber());
  rewardedFacade->GetReward(Constants::AdsPlacements::GameHintRewarded, {},
                            base::Guard(this, &GameWindowController::OnHintRequestCompleted));
}

void GameWindowController::OnHintRequestCompleted(const RewardRequestCompletionData& completion) {
  using namespace Constants::ExtendedParams;
  // Ends the break whether or not the advertisement was completed; otherwise the sound would stay
  // muted after an abandoned one.
  _ads->EndBreak();
  if (!completion.AdCompleted) return;

  // The test accepts the two limits themselves as well as what lies between them.
  const int hints = ProjectContext::GetInstance<game::ConfigValidator>()->GetConfigValue(
      HintRewaredKey, completion.RewardsCount,
      [](int count) { return count >= HintRewardedConfigMinValue && count <= HintRewardedConfigMaxValue; });
  _gameProfileManager->SetHintsCount(_gameProfileManager->HintsCount() + hints);
  _analyticsManager->HintAnalytics().SendHintAdd(LevelNumber(), hints);
}

void GameWindowController::Definition() {
  _soundManager->PlayButtonClick();
  const std::string word = _view->ComponentsProvider().DefinitionView().CurrentWord();
  game_screen::DefinitionWindowSettings settings;
  // Upper case is for the window alone; the searches below use the word as the view gave it.
  settings.Word = base::ToUpperAscii(word);

  if (_gameManager->DictionaryManager().IsWordInDictionary(word, settings.IsOxford)) {
    const auto definitions = ProjectContext::GetInstance<game::WordDefinitions>();
    const auto text =
        settings.IsOxford ? definitions->GetDefinitionsFromOxford(word) : definitions->GetDefinitions(word);
    settings.Definition = text.value_or("");
    // The dictionary knows the word, so a text that is missing or empty is put down to a full
    // disk, and the popup replaces the window.
    if (settings.Definition.empty()) {
      return ProjectContext::GetInstance<game_screen::ZorPopupProvider>()->OpenNoDiskSpacePopup(*_manager);
    }
  }
  // Also reached for a word the dictionary doesn't hold, with no definition filled in.
  _manager->Open<game_screen::DefinitionWindowViewController>(std::move(settings), /*isPopup=*/true);
}

}  // namespace tessaly::shell
