#pragma once

#include "base/object.h"
#include "game/saving/match_profile_data.h"

namespace tessaly::game {

/// Chooses the opponent of a new match: a gentler one until the player has won three levels.
class BotDifficultyProvider final : public base::Object {
 public:
  static BotProfiles NewLevelProfiles(int totalCompletedLevels, bool isPointsEnabled, bool newFeaturesEnabled);
};

}  // namespace tessaly::game
