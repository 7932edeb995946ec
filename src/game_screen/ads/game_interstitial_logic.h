#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/guard.h"
#include "base/object.h"
#include "platform/ads/ads_types.h"

namespace tessaly::game {
class ConfigValidator;
class GameProfileManager;
}  // namespace tessaly::game

namespace tessaly::platform {
class IAdsManager;
}

namespace tessaly::game_screen {

/// Decides when a full-screen advertisement may interrupt a match, and shows it behind the window's white cover.
class GameInterstitialLogic final : public base::Object {
 public:
  /// Fades the cover in or out, then runs its argument.
  using CoverFade = std::function<void(base::Action)>;

  GameInterstitialLogic(std::shared_ptr<game::GameProfileManager> gameProfileManager,
                        std::shared_ptr<game::ConfigValidator> configValidator,
                        std::shared_ptr<platform::IAdsManager> adsManager);

  /// Begins the quiet interval anew.
  void OnGameStart();
  /// Spares the player the next chance to show one.
  void PlayerCompletedTutorial() { _isTutorialLastUserStep = true; }

  /// Asked as the opponent's turn begins.
  bool CanShow(int gameRound);
  /// With nothing ready no callback runs. Otherwise `onSuccess` runs now, and `onDone` once the cover is gone again.
  void TryShowGameInterstitial(const base::Action& onSuccess, base::Action onDone, const CoverFade& showWhite,
                               CoverFade hideWhite);

 private:
  void OnInterstitialStateChanged(platform::AdState state);

  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  std::shared_ptr<game::ConfigValidator> _configValidator;
  std::shared_ptr<platform::IAdsManager> _adsManager;
  std::int64_t _gameStartSeconds = 0;
  base::Action _onDone;
  CoverFade _hideWhite;
  bool _isTutorialLastUserStep = false;
};

}  // namespace tessaly::game_screen
