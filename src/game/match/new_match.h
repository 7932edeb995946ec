#pragma once

#include "game/levels/generated_level_data.h"
#include "game/saving/match_profile_data.h"

namespace tessaly::game {

/// The record of a match on `level` in which nobody has moved yet.
MatchProfileData NewMatch(const GeneratedLevelData& level, PlayerId firstPlayer, BotProfiles botProfiles);

}  // namespace tessaly::game
