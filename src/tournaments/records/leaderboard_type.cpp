/*
 * Translates between the backend's texts and the enums by exact comparison, so "Gold" with a
 * capital gives `None`.
 */
#include "tournaments/records/leaderboard_type.h"

namespace tessaly::tournaments {

LeaderboardType TournamentsHelper::ParseLeaderboardType(std::string_view text) {
  if (text == "total_score") return LeaderboardType::total_score;
  if (text == "max_score") return LeaderboardType::max_score;
  return LeaderboardType::None;
}

TrophyType TournamentsHelper::ParseTrophyType(std::string_view text) {
  if (text == "gold") return TrophyType::Gold;
  if (text == "silver") return TrophyType::Silver;
  if (text == "bronze") return TrophyType::Bronze;
  if (text == "copper") return TrophyType::Copper;
  return TrophyType::None;
}

// `ParseTrophyType` turns each of these texts back into its value, "none" included, since that
// matches no branch there. The views point at literals and so never dangle.
std::string_view TournamentsHelper::TrophyName(TrophyType type) {
  switch (type) {
    case TrophyType::Gold:
      return "gold";
    case TrophyType::Silver:
      return "silver";
    case TrophyType::Bronze:
      return "bronze";
    case TrophyType::Copper:
      return "copper";
    default:
      return "none";
  }
}

}  // namespace tessaly::tournaments
