/*
 * Gates and plays the full-screen advertisement of a match. CanShow weighs tutorial, config and
 * elapsed time, and TryShowGameInterstitial does not repeat those checks, so the caller has to ask
 * first. Showing is a chain of callbacks: cover in, advertisement, cover out. While the
 * advertisement is open, the rest of the chain waits in _onDone and _hideWhite for the closed
 * event, which also restarts the interval kept in _gameStartSeconds.
 */
#include "game_screen/ads/game_interstitial_logic.h"

#include "core/utils/z_time.h"
#include "game/config/config_validator.h"
#include "game/saving/game_profile_manager.h"
#include "platform/ads/ads_manager.h"

namespace tessaly::game_screen {
namespace {

constexpr char kPlacement[] = "interstitial_on_progress";
/// Asked for when nothing is ready, so that the missed chance is counted.
constexpr char kNotReadyPlacement[] = "interstitial_on_progress_is_ready_false";

/// The level being played is counted already, so this spares the player's first one.
constexpr int kMinLevelAttempts = 2;

// Keeps key, default and range check together, so that a reading cannot mix them up. The check is
// a plain function pointer, so only lambdas without captures fit.
struct Setting {
  const char* key;
  int defaultValue;
  bool (*isValid)(int);

  int Read(const game::ConfigValidator& validator) const {
    return validator.GetConfigValue(key, defaultValue, isValid);
  }
};

constexpr Setting kEnabled{"interstitial_on_progress_enabled", 1, [](int value) { return value == 0 || value == 1; }};
constexpr Setting kFirstPair{"interstitial_on_progress_start_steps", 2, [](int value) { return value > 0; }};
// Zero is valid and removes the wait, as the elapsed time is compared with >=.
constexpr Setting kDelaySeconds{"interstitial_on_progress_delay", 230, [](int value) { return value >= 0; }};

std::int64_t NowSeconds() {
  return core::ZTime::UtcNow().ToUnixSeconds();
}

}  // namespace

GameInterstitialLogic::GameInterstitialLogic(std::shared_ptr<game::GameProfileManager> gameProfileManager,
                                             std::shared_ptr<game::ConfigValidator> configValidator,
                                             std::shared_ptr<platform::IAdsManager> adsManager)
    : _gameProfileManager(std::move(gameProfileManager)),
      _configValidator(std::move(configValidator)),
      _adsManager(std::move(adsManager)),
      _gameStartSeconds(NowSeconds()) {}

void GameInterstitialLogic::OnGameStart() {
  _gameStartSeconds = NowSeconds();
}

bool GameInterstitialLogic::CanShow(int gameRound) {
  // This question changes state: the flag is cleared by the first call that finds the main
  // tutorial completed, and that call answers false. Until then the left side returns early and
  // the flag stays set.
  if (!_gameProfileManager->MainTutorialCompleted() || std::exchange(_isTutorialLastUserStep, false)) return false;
  // Two rounds make a pair: rounds 1 and 2 give 1, rounds 3 and 4 give 2, so a first pair of 2
  // allows round 3 at the earliest.
  const int pair = (gameRound + 1) / 2;
  return kEnabled.Read(*_configValidator) == 1 && _gameProfileManager->TotalLevelAttempts() >= kMinLevelAttempts &&
         pair >= kFirstPair.Read(*_configValidator) &&
         NowSeconds() - _gameStartSeconds >= kDelaySeconds.Read(*_configValidator);
}

void GameInterstitialLogic::TryShowGameInterstitial(const base::Action& onSuccess, base::Action onDone,
                                                    const CoverFade& showWhite, CoverFade hideWhite) {
  if (!_adsManager->IsInterstitialReady(kPlacement)) {
    _adsManager->ShowInterstitial(kNotReadyPlacement);
    return;
  }
  onSuccess();
  showWhite(base::Guard(this, [this, onDone = std::move(onDone), hideWhite = std::move(hideWhite)] {
    // A refused showing lifts the cover at once and still leads to onDone. Nothing is stored or
    // subscribed, and the interval keeps running.
    if (!_adsManager->ShowInterstitial(kPlacement)) return hideWhite(onDone);
    _onDone = onDone;
    _hideWhite = hideWhite;
    _adsManager->InterstitialStateChanged.Subscribe(this, &GameInterstitialLogic::OnInterstitialStateChanged);
  }));
}

void GameInterstitialLogic::OnInterstitialStateChanged(platform::AdState state) {
  if (state != platform::AdState::closed) return;
  _adsManager->InterstitialStateChanged.UnsubscribeAll(this);
  _gameStartSeconds = NowSeconds();
  // Both members are emptied before the cover starts to fade, so a callback that begins another
  // showing cannot have its new values wiped here.
  std::exchange(_hideWhite, {})(std::exchange(_onDone, {}));
}

}  // namespace tessaly::game_screen
