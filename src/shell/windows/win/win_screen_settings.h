#pragma once

#include "base/guard.h"
#include "game_screen/host/game_data.h"
#include "game_screen/win_screen/win_screen_game_info.h"

namespace tessaly::shell {

/// What the result screen is opened with.
struct WinScreenSettings {
  game::GameMode WinScreenMode = game::GameMode::Default;
  bool NeedAnimation = false;
  /// Runs once, at the end of the frame in which the screen first takes input. May be empty.
  base::Action OnSubscribe;
  game_screen::WinScreenGameInfo WinScreenGameInfo;
  bool IsTutorial = false;
  /// The level that the first button names and starts; without `PlayNamedLevel` nothing is left to play, and the
  /// button leads on to the mode's own screen.
  int NamedLevel = 0;
  base::Action PlayNamedLevel;

  WinScreenSettings() = default;
  WinScreenSettings(const game_screen::IGameData& gameData, const game_screen::WinScreenGameInfo& result,
                    base::Action onSubscribe, bool needAnimation)
      : WinScreenMode(gameData.GameMode),
        NeedAnimation(needAnimation),
        OnSubscribe(std::move(onSubscribe)),
        WinScreenGameInfo(result) {
    const auto* ladderLevel = dynamic_cast<const game_screen::DefaultGameData*>(&gameData);
    IsTutorial = ladderLevel && ladderLevel->IsTutorial;
  }
};

}  // namespace tessaly::shell
