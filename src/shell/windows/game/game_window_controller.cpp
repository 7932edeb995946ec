#include "shell/windows/game/game_window_controller.h"

#include "core/di/project_context.h"
#include "game/match/game_ui_locker.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tutorial/tutorial.h"
#include "game_screen/window/game_field_layout.h"
#include "game_screen/window/game_window_components_provider.h"
#include "platform/app/app_controller.h"
#include "prompts/rate_us/rate_us_controller.h"
#include "shell/constants.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/modes/timer.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/game/game_window_ads.h"
#include "shell/windows/support_badge.h"

namespace tessaly::shell {
namespace {

using core::ProjectContext;
using game_screen::WinStatus;

constexpr float kTickSeconds = 1;

bool IsRateUsDue() {
  return ProjectContext::GetInstance<prompts::RateUsController>()->Controller()->NeedShowRateUs().Result;
}

/// For as long as the view lives: a tile may still be in the air when another window covers it, and lands meanwhile.
void ShowStateOf(game_screen::GameManager& match, GameWindowView* view) {
  match.GameUiLocker()->BlockUi.Subscribe(view, &GameWindowView::BlockUi);
  match.GameUiLocker()->BlockButtons.Subscribe(view, &GameWindowView::BlockButtons);
  match.SubmitButtonStatusChanged.Subscribe(view, &GameWindowView::UpdateSumbitButton);
  match.ShuffleButtonStatusChanged.Subscribe(view, &GameWindowView::UpdateShuffleButton);
  match.SecondaryButtonsInteractivityChanged.Subscribe(view, &GameWindowView::UpdateSecondaryButtonsInteractivity);
}

}  // namespace

GameWindowController::GameWindowController()
    : _gameModeController(ProjectContext::GetInstance<GameModeController>()),
      _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _matchProfileManager(ProjectContext::GetInstance<game::MatchProfileManager>()),
      _gameProfileManager(ProjectContext::GetInstance<game::GameProfileManager>()),
      _appController(ProjectContext::GetInstance<platform::IZorAppController>()),
      _analyticsManager(ProjectContext::GetInstance<game_screen::AnalyticsManager>()) {}

std::string GameWindowController::ScreenId() const {
  return Constants::ScreenId::GameScreen;
}

void GameWindowController::OnInit() {
  _gameData = _gameModeController->GameData();
  _gameModeController->OnLevelStarted(_gameData);
  _timer = std::make_shared<Timer>(kTickSeconds);
  _timer->SetTime(_matchProfileManager->Time1S());
  _view->UpdateBannerHeight();
  _supportBadge =
      std::make_shared<SupportBadge>(base::Guard(_view.Get(), &GameWindowView::SetZendeskUnreadMessageCount));
}

void GameWindowController::Open(GameWindowSettings settings) {
  _gameManager = settings.GameManager;
  _ads = std::make_shared<GameWindowAds>(_view, _gameManager);
  _gameManager->Init(_view->ComponentsProvider(), *_gameData, &_view->FieldLayout());

  // A win that comes while another window covers this one, as the alert of a full disk may, plays once it is
  // uncovered: the window hears the match only while it takes input.
  _gameManager->Win.Subscribe(this, [this] { _isWinPending = !_listener; });
  _view->UpdateSumbitButton(!_gameManager->IsBot(), /*greyOut=*/true, /*glow=*/false);
  _view->UpdateSecondaryButtonsInteractivity(_gameManager->IsHintEnabled(), _gameManager->IsShuffleEnabled());
  if (!_gameManager->IsSingleTooltipTutorialActive()) {
    _gameManager->GameUiLocker()->SetBlocker(game::GameUiLockType::Bot, _gameManager->IsBot());
    _view->BlockUi(IsLocked());
  }
}

void GameWindowController::OnShow(bool playAnimation, base::Action onComplete) {
  _supportBadge->Refresh();
  _view->SetLevelTitle(_gameModeController->GetLevelTitle());
  if (std::exchange(_isFirstShowDone, true)) return AbstractWindowController::OnShow(playAnimation, onComplete);

  const base::Action startMatch = base::Guard(this, [this, onComplete] {
    // This subscribes the window, which then hears all that the match reports.
    onComplete();
    ShowStateOf(*_gameManager, _view.Get());
    _ads->OnGameStart();
    _gameManager->StartGame();
  });
  const auto show = [this, playAnimation, startMatch] { AbstractWindowController::OnShow(playAnimation, startMatch); };
  _ads->ShowInterstitial(GameWindowAds::GetGameStartPlacement(_gameData->GameStartSource), base::Guard(this, show));
}

void GameWindowController::OnSubscribe() {
  _listener = std::make_shared<base::Object>();
  _appController->AppFocusChanged.Subscribe(_listener.get(),
                                            base::Guard(this, &GameWindowController::OnAppFocusChanged));
  _manager->SetOnEscape(base::Guard(this, &GameWindowController::Back));
  _view->Subscribe({.onBack = base::Guard(this, &GameWindowController::Back),
                    .onSettings = base::Guard(this, &GameWindowController::Settings),
                    .onSubmit = base::Guard(this, &GameWindowController::Submit),
                    .onHint = base::Guard(this, &GameWindowController::Hint),
                    .onShuffle = base::Guard(this, &GameWindowController::Shuffle),
                    .onDefinition = base::Guard(this, &GameWindowController::Definition)});
  _ads->ShowBanner();
  _timer->Tick.Subscribe(_listener.get(), base::Guard(this, &GameWindowController::OnTimerTick));
  _timer->Start();
  ListenToMatch();
  _view->BlockUi(IsLocked());
  _supportBadge->Refresh();
  _supportBadge->RequestCount();
  if (std::exchange(_isWinPending, false)) OnWin();
}

void GameWindowController::ListenToMatch() {
  const auto relay = [this](auto& event, auto* receiver, auto method) {
    event.Subscribe(_listener.get(), base::Guard(receiver, method));
  };
  game_screen::GameManager& match = *_gameManager;

  relay(match.DataChanged, this, &GameWindowController::OnDataChanged);
  relay(match.GameCompleted, this, &GameWindowController::OnGameCompleted);
  relay(match.Win, this, &GameWindowController::OnWin);
  relay(match.GameInterstitialTrigger, _ads.get(), &GameWindowAds::OnGameInterstitialTrigger);
  if (const auto& tutorial = _view->ComponentsProvider().Tutorial()) {
    relay(tutorial->TutorialDone, _ads.get(), &GameWindowAds::OnTutorialDone);
  }
}

void GameWindowController::OnUnsubscribe() {
  // Pausing ticks once more, and that share of a second belongs in the stored match.
  _timer->Pause();
  _listener.reset();
  _manager->SetOnEscape({});
  _ads->HideBanner();
}

void GameWindowController::OnUnload() {
  _supportBadge.reset();
  // The tiles are children of the view, which is destroyed next.
  if (_gameManager) _gameManager->PoolRelease();
}

void GameWindowController::OnTimerTick(float time) {
  if (!_gameManager->IsGameCompleted()) _matchProfileManager->SetTime1S(time);
}

void GameWindowController::OnDataChanged(const game::MatchProfileData& snapshot) {
  game::MatchProfileData timed = snapshot;
  timed.Time1S = _timer->Time();
  _matchProfileManager->SaveData(timed);
}

void GameWindowController::OnAppFocusChanged(bool hasFocus) {
  hasFocus ? _timer->Start() : _timer->Pause();
  if (_gameManager->IsGameCompleted()) return;
  if (hasFocus) return _analyticsManager->GameAnalytics().SendGameContinue(GetGameAnalyticsData());
  _analyticsManager->GameAnalytics().SendGameQuit(GetGameAnalyticsData());
  _matchProfileManager->SaveDataNow();
}

void GameWindowController::OnGameCompleted(const game_screen::WinScreenGameInfo& info) {
  _result = info;
  const bool isResultStored = _gameProfileManager->SaveTogether([&] {
    if (!info.IsWin()) return _gameModeController->OnLevelFailed(_gameData);
    _matchProfileManager->SetProgress(1);
    _gameModeController->OnLevelCompleted(_gameData);
  });
  // The features that count wins hear of this one once it is on the disk: now, or when a retry stores it, which may
  // be long after this window has closed.
  if (info.IsWin()) _gameProfileManager->WhenStored(_gameModeController->WinStoredReport(_gameData));
  // The event names the level before the one it is given, whether or not the player has moved on.
  _analyticsManager->GameAnalytics().SendGameFinish({info.Level + 1, *_matchProfileManager->MatchProfileData()},
                                                    info.WinStatus);
  _timer->Reset();
  // Until the result is on the disk, the stored match is all that a restart would have of this level.
  isResultStored ? _matchProfileManager->ClearData() : _matchProfileManager->CloseWithoutClearing();
}

void GameWindowController::OnWin() {
  _view->OnShowWinAnimation(base::Guard(this, [this] {
    // Nobody is asked for a rating straight after an advertisement.
    if (_result.IsWin() && IsRateUsDue()) return OpenWinScreen();
    _ads->ShowInterstitial(Constants::AdsPlacements::GameWinInterstitial,
                           base::Guard(this, &GameWindowController::OpenWinScreen));
  }));
}

void GameWindowController::OpenWinScreen() {
  _soundManager->PlayWin();
  switch (_result.WinStatus) {
    case WinStatus::Win:
      return _gameModeController->OpenWinScreen(*_manager, _gameData, _result);
    case WinStatus::Lose:
      return _gameModeController->OpenLooseScreen(*_manager, _gameData, _result);
    case WinStatus::Tie:
      return _gameModeController->OpenTieScreen(*_manager, _gameData, _result);
    case WinStatus::None:
      return;
  }
}

int GameWindowController::LevelNumber() const {
  return _gameProfileManager->GetUserDisplayLevel(_gameData->GameMode);
}

game_screen::GameAnalyticsData GameWindowController::GetGameAnalyticsData() const {
  return {LevelNumber(), *_matchProfileManager->MatchProfileData()};
}

}  // namespace tessaly::shell
