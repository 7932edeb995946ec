#pragma once

#include <memory>
#include <string_view>

#include "base/guard.h"
#include "game/rules/game_start_source.h"
#include "game_screen/ads/game_interstitial_logic.h"

namespace tessaly::game_screen {
class GameManager;
}

namespace tessaly::shell {

class GameWindowView;
class SoundManager;

/// The advertisements around one match: its banner, and the interstitials before, during and after it.
class GameWindowAds final : public base::Object {
 public:
  GameWindowAds(base::Ref<GameWindowView> view, base::Ref<game_screen::GameManager> gameManager);

  static std::string_view GetGameStartPlacement(game::GameStartSource startSource);

  /// Not while a tutorial needs the player's attention.
  void ShowBanner();
  void HideBanner();
  /// `next` runs when the advertisement has closed, or inside the call when there is none.
  void ShowInterstitial(std::string_view placement, base::Action next);

  /// Banner and sound give way to a full-screen advertisement between these two.
  void BeginBreak();
  void EndBreak();

  void OnGameStart() { _pacing.OnGameStart(); }
  void OnGameInterstitialTrigger(int round);
  void OnTutorialDone();

 private:
  void OnInterstitialStateChanged(platform::AdState state);
  void LockMatch(bool isLocked);

  base::Ref<GameWindowView> _view;
  base::Ref<game_screen::GameManager> _gameManager;
  std::shared_ptr<platform::IAdsManager> _adsManager;
  std::shared_ptr<SoundManager> _soundManager;
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  game_screen::GameInterstitialLogic _pacing;
  base::Action _afterInterstitial;
};

}  // namespace tessaly::shell
