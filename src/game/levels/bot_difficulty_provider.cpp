/*
 * Picks the bot type for the second player from the level count and two feature flags.
 */
#include "game/levels/bot_difficulty_provider.h"

#include "game/rules/game_constants.h"

namespace tessaly::game {

BotProfiles BotDifficultyProvider::NewLevelProfiles(int totalCompletedLevels, bool isPointsEnabled,
                                                    bool newFeaturesEnabled) {
  constexpr int kGentleLevels = 3;
  // Completed counts 0, 1 and 2 are gentle, and 3 is the first that is not.
  const bool isGentle = totalCompletedLevels < kGentleLevels;
  // This choice stands when points are on and the new features off, whatever the level count.
  // Without points, newFeaturesEnabled has no effect.
  BotType type = BotType::TightLetterPoints;
  if (!isPointsEnabled) {
    type = isGentle ? BotType::Tight_3 : BotType::Tight;
  } else if (newFeaturesEnabled) {
    type = isGentle ? BotType::TightLetterPointsNew_3 : BotType::TightLetterPointsNew;
  }
  return {{GameConstants::Player2Id, {type}}};
}

}  // namespace tessaly::game
