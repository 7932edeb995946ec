#pragma once

#include <memory>

#include "game/board/tile_state.h"

namespace tessaly::game {

class MatchProfileManager;

/// What a move is worth. The scores themselves live in the stored match.
class ScoreProvider {
 public:
  static constexpr int MaxProtection = GameConstants::LetterCapture::MaxProtection;

  /// Takes the stored match and the rule set from the project context.
  ScoreProvider();

  int GetScoreForPlayer(PlayerId player) const;

  /// What `player` gains by playing `tiles`. Ask before they are captured.
  int GetScoreChangeForActivePlayer(PlayerId player, const Tiles& tiles) const;
  /// The points of the tiles that `opponent` owns, which the old rule set takes from them.
  int GetScoreChangeForOpponent(PlayerId opponent, const Tiles& tiles) const;

 private:
  std::shared_ptr<MatchProfileManager> _matchProfileManager;
  bool _newFeaturesEnabled;
};

}  // namespace tessaly::game
