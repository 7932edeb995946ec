#pragma once

#include "support/game_screen/match_test.h"

namespace tessaly::test {

/// Matches for a player who has seen no tutorial yet.
class TutorialTest : public MatchTest {
 public:
  static constexpr std::string_view kOldRules = "1.1.9";
  static constexpr std::string_view kOldTutorialLevel = "thompandlescurbgewayfiksl,,,20,0,0";
  static constexpr std::string_view kRoundsLevel = "thompandlescurbgewayfiksl,,,5,1,0";
  static constexpr std::string_view kNeutralTilesLevel = "stareplindgocaumhets,,,20,2,0";

  /// Opens the tutorial level, and waits until the hand points at the first tile.
  void StartGuided(bool hasOldRules = false);
  /// Opens an ordinary level, and returns as its tooltip begins to appear.
  void StartExplained(std::string_view level, game::PlayerId firstPlayer = game::GameConstants::Player1Id);

  /// Runs frames until the hand has come to rest on its target.
  static void WaitForHand();
  /// Taps under the fingertip, whatever is there, and waits for the hand's next move.
  static void FollowHand(int taps = 1);
};

}  // namespace tessaly::test
