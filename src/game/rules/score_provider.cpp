/*
 * Values the tiles of a move under either rule set and reads the running scores from the stored
 * match. Both sums depend on who owns the tiles at the time of the call, and neither changes a
 * score.
 */
#include "game/rules/score_provider.h"

#include "core/di/project_context.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/match_profile_manager.h"

namespace tessaly::game {

ScoreProvider::ScoreProvider()
    : _matchProfileManager(core::ProjectContext::GetInstance<MatchProfileManager>()),
      _newFeaturesEnabled(core::ProjectContext::GetInstance<NewFeaturesProvider>()->Enabled()) {}

int ScoreProvider::GetScoreForPlayer(PlayerId player) const {
  return _matchProfileManager->ScoreForPlayer(player);
}

int ScoreProvider::GetScoreChangeForActivePlayer(PlayerId player, const Tiles& tiles) const {
  int points = 0;
  for (const Tile& tile : tiles) {
    // Under the old rules, a neutral tile worth 2, an own tile worth 3 at protection 1 and an own
    // tile worth 4 at protection 0 give 2 + 3 = 5. Under the new rules they give 9.
    const bool getsLocked = tile->OwnerPlayerId() == player && tile->ProtectionLevel() == MaxProtection - 1;
    if (_newFeaturesEnabled || !tile->BelongsToPlayer() || getsLocked) points += tile->PointsValue();
  }
  return points;
}

int ScoreProvider::GetScoreChangeForOpponent(PlayerId opponent, const Tiles& tiles) const {
  int points = 0;
  for (const Tile& tile : tiles) {
    // The rule set is not consulted here; whether these points count is up to the caller.
    if (tile->OwnerPlayerId() == opponent) points += tile->PointsValue();
  }
  return points;
}

}  // namespace tessaly::game
