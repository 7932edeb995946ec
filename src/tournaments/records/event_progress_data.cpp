/*
 * Holds what the player has already seen on each board, plus a small store of text values by key.
 * Ranks and scores sit in two parallel lists that share one board index. `CreateSeenData` appends
 * unseen entries, `ModifySeenData` fills them in and grows both lists when needed, and the getters
 * answer -1 past the end, so a caller need not check the size first. Both custom value methods
 * refuse an empty key before they touch the map.
 */
#include "tournaments/records/event_progress_data.h"

#include <algorithm>

#include "base/errors.h"

namespace tessaly::tournaments {
namespace {

void RequireKey(const std::string& key) {
  if (key.empty()) throw base::ArgumentError("key");
}

}  // namespace

void TournamentsEventProgressData::Check(const base::RecordCheck& check) const {
  // -1 is a board not seen yet.
  for (const std::int32_t rank : SeenPlayerRanks) check.Require(rank >= -1, "SeenPlayerRanks");
  for (const std::int32_t score : SeenPlayerScores) check.Require(score >= -1, "SeenPlayerScores");
  check.NotNegative(InitialGamesToCalibrate, "InitialGamesToCalibrate");
  check.NotNegative(PendingScore, "PendingScore");
}

// Does nothing once any score is there, so a repeated call is harmless. Ranks {4, 7} without
// scores give scores {0, 0}.
void TournamentsEventProgressData::TryPopulateSeen() {
  if (SeenPlayerRanks.empty() || !SeenPlayerScores.empty()) return;
  SeenPlayerScores.assign(SeenPlayerRanks.size(), 0);
}

// Appends and never replaces: a second call with 2 on lists of two leaves four entries in each.
void TournamentsEventProgressData::CreateSeenData(std::size_t count) {
  SeenPlayerRanks.insert(SeenPlayerRanks.end(), count, -1);
  SeenPlayerScores.insert(SeenPlayerScores.end(), count, -1);
}

void TournamentsEventProgressData::ModifySeenData(std::size_t index, std::int32_t rank, std::int32_t score) {
  // A board can appear after the lists were made (the server turns on the best-score board), so both lists grow
  // together, with "never seen" in between.
  if (rank < 0 && score < 0) return;
  // Taking the largest of the three means that neither list shrinks: with one entry in each and
  // `index` 1, both become 2 long.
  const std::size_t size = std::max({SeenPlayerRanks.size(), SeenPlayerScores.size(), index + 1});
  SeenPlayerRanks.resize(size, -1);
  SeenPlayerScores.resize(size, -1);
  if (rank >= 0) SeenPlayerRanks[index] = rank;
  if (score >= 0) SeenPlayerScores[index] = score;
}

std::int32_t TournamentsEventProgressData::GetSeenPlayerRank(std::size_t index) const {
  return index < SeenPlayerRanks.size() ? SeenPlayerRanks[index] : -1;
}

std::int32_t TournamentsEventProgressData::GetSeenPlayerRanks(LeaderboardType type) const {
  switch (type) {
    case LeaderboardType::total_score:
      return GetSeenPlayerRank(0);
    case LeaderboardType::max_score:
      return GetSeenPlayerRank(1);
    default:
      return -1;
  }
}

bool TournamentsEventProgressData::TrySetCustomValue(const std::string& key, const std::string& value) {
  RequireKey(key);
  const auto found = CustomValues.find(key);
  if (found != CustomValues.end() && found->second == value) return false;
  // Adds a missing key or overwrites a different value; true tells the caller that the map
  // changed.
  CustomValues[key] = value;
  return true;
}

std::optional<std::string> TournamentsEventProgressData::TryGetCustomValue(const std::string& key) const {
  RequireKey(key);
  const auto found = CustomValues.find(key);
  if (found == CustomValues.end()) return std::nullopt;
  return found->second;
}

}  // namespace tessaly::tournaments
