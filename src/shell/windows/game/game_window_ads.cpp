/*
 * Runs the advertisements around a match and quiets the game while one is on the screen.
 * `ShowInterstitial` keeps the caller's next step until the advertisement closes, while the
 * interstitials within a match go through `_pacing`, which calls back to begin and end the break.
 * Both ways mute under the same reason, `ShowingAds`, and remove it when done. A banner comes back
 * through `ShowBanner`, and so has to pass its tutorial checks again.
 */
#include "shell/windows/game/game_window_ads.h"

#include "core/di/project_context.h"
#include "game/config/config_validator.h"
#include "game/match/game_ui_locker.h"
#include "game/saving/game_profile_manager.h"
#include "game_screen/match/game_manager.h"
#include "platform/ads/ads_manager.h"
#include "shell/constants.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/game/game_window_view.h"

namespace tessaly::shell {

using core::ProjectContext;

// `_pacing` is built from two other members, so they must stay declared before it in the class.
GameWindowAds::GameWindowAds(base::Ref<GameWindowView> view, base::Ref<game_screen::GameManager> gameManager)
    : _view(std::move(view)),
      _gameManager(std::move(gameManager)),
      _adsManager(ProjectContext::GetInstance<platform::IAdsManager>()),
      _soundManager(ProjectContext::GetInstance<SoundManager>()),
      _gameProfileManager(ProjectContext::GetInstance<game::GameProfileManager>()),
      _pacing(_gameProfileManager, ProjectContext::GetInstance<game::ConfigValidator>(), _adsManager) {}

std::string_view GameWindowAds::GetGameStartPlacement(game::GameStartSource startSource) {
  switch (startSource) {
    case game::GameStartSource::MenuContinue:
      return Constants::AdsPlacements::GameContinueInterstitial;
    case game::GameStartSource::MenuRestart:
      return Constants::AdsPlacements::GameRestartInterstitial;
    default:
      return Constants::AdsPlacements::GameStartInterstitial;
  }
}

void GameWindowAds::ShowBanner() {
  // A tutorial level blocks the banner just until the main tutorial is completed; after that it
  // passes this test and meets the next one.
  if (_gameManager->IsTutorialLevel() && !_gameProfileManager->MainTutorialCompleted()) return;
  if (_gameManager->IsSingleTooltipTutorialActive()) return;
  _adsManager->ShowBanner(platform::ZorBannerPosition::bottom, Constants::AdsPlacements::GameScreenBanner);
}

void GameWindowAds::HideBanner() {
  _adsManager->HideBanner();
}

void GameWindowAds::ShowInterstitial(std::string_view placement, base::Action next) {
  // False means there is nothing to wait for, so the next step runs at once, with neither mute nor
  // subscription.
  if (!_adsManager->ShowInterstitial(placement)) return next();
  _soundManager->AddSoundMuteReason(MuteReasonType::ShowingAds);
  _afterInterstitial = std::move(next);
  _adsManager->InterstitialStateChanged.Subscribe(this, &GameWindowAds::OnInterstitialStateChanged);
}

void GameWindowAds::OnInterstitialStateChanged(platform::AdState state) {
  if (state != platform::AdState::closed) return;
  _adsManager->InterstitialStateChanged.Unsubscribe(this, &GameWindowAds::OnInterstitialStateChanged);
  _soundManager->RemoveSoundMuteReason(MuteReasonType::ShowingAds);
  // The member is emptied before the action runs, so that action may call `ShowInterstitial` and
  // store a new one.
  base::Invoke(std::exchange(_afterInterstitial, {}));
}

void GameWindowAds::BeginBreak() {
  HideBanner();
  _soundManager->AddSoundMuteReason(MuteReasonType::ShowingAds);
}

void GameWindowAds::EndBreak() {
  _soundManager->RemoveSoundMuteReason(MuteReasonType::ShowingAds);
  ShowBanner();
}

void GameWindowAds::OnGameInterstitialTrigger(int round) {
  if (!_pacing.CanShow(round)) return;
  const auto onSuccess = [this] {
    BeginBreak();
    LockMatch(true);
  };
  const auto onDone = [this] {
    EndBreak();
    LockMatch(false);
  };
  _pacing.TryShowGameInterstitial(onSuccess, base::Guard(this, onDone),
                                  base::Guard(_view.Get(), &GameWindowView::ShowWhiteForGameIntestitial),
                                  base::Guard(_view.Get(), &GameWindowView::HidewWhiteForGameIntestitial));
}

void GameWindowAds::LockMatch(bool isLocked) {
  // The lock has its own type, so releasing it leaves the locks of others, such as the bot's, in
  // force.
  _gameManager->GameUiLocker()->SetBlocker(game::GameUiLockType::GameInterstitial, isLocked);
}

void GameWindowAds::OnTutorialDone() {
  _pacing.PlayerCompletedTutorial();
  // Tried again now, as the tutorial may have held the banner back.
  ShowBanner();
}

}  // namespace tessaly::shell
