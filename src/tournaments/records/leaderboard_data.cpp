/*
 * Orders the rows of one board and finds the player's row in it.
 */
#include "tournaments/records/leaderboard_data.h"

#include <algorithm>

namespace tessaly::tournaments {

void LeaderboardData::Sort() {
  std::stable_sort(data.begin(), data.end(), [](const LeaderboardUserData& x, const LeaderboardUserData& y) {
    if (x.Score() != y.Score()) return x.Score() > y.Score();
    // Rows with score 0 skip the time and fall through to `Pos`.
    if (x.Score() != 0 && x.Time() != y.Time()) return x.Time() < y.Time();
    return x.Pos < y.Pos;
  });
  // Ties now compare the new `Pos`, so sorting again keeps this order.
  for (std::size_t i = 0; i < data.size(); ++i) data[i].Pos = static_cast<std::int32_t>(i);
}

int LeaderboardData::PlayerIndex() const {
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (data[i].IsPlayer()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tessaly::tournaments
