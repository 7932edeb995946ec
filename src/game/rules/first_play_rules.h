#pragma once

#include <memory>

#include "game/rules/player_id.h"

namespace tessaly::game {

class GameProfileManager;

/// Decides who begins a new match, so that neither side begins more than twice in a row once the first levels are won.
class FirstPlayRules {
 public:
  explicit FirstPlayRules(std::shared_ptr<GameProfileManager> gameProfileManager);

  /// Ask once a match: the answer counts towards the stored streaks.
  PlayerId GetFirstPlayer();

 private:
  static constexpr int kMaxStreak = 2;
  static constexpr int kMaxLevelsForPlayer1StartFirst = 3;

  PlayerId Player1Plays();
  PlayerId Player2Plays();

  std::shared_ptr<GameProfileManager> _gameProfileManager;
};

}  // namespace tessaly::game
