#pragma once

#include <string_view>

#include "base/enum_names.h"

namespace tessaly::tournaments {

/// The boards of a tournament; the names are the backend's texts.
enum class LeaderboardType { None = 0, total_score = 1, max_score = 2 };
TESSALY_ENUM_NAMES(LeaderboardType, None, total_score, max_score)

enum class TrophyType { None = 0, Gold = 1, Silver = 2, Bronze = 3, Copper = 4 };
TESSALY_ENUM_NAMES(TrophyType, None, Gold, Silver, Bronze, Copper)

/// The backend's texts; any other gives `None`.
struct TournamentsHelper {
  static LeaderboardType ParseLeaderboardType(std::string_view text);
  static TrophyType ParseTrophyType(std::string_view text);
  static bool IsLeaderboardTypeValid(std::string_view text) {
    return ParseLeaderboardType(text) != LeaderboardType::None;
  }
  static bool IsTrophyTypeValid(std::string_view text) { return ParseTrophyType(text) != TrophyType::None; }
  /// "gold" for `Gold`, "none" for `None`.
  static std::string_view TrophyName(TrophyType type);
};

}  // namespace tessaly::tournaments
