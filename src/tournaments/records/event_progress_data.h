#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "storage/serializer/schema.h"
#include "tournaments/records/leaderboard_type.h"

namespace tessaly::tournaments {

/// The player's progress in the current tournament, in "events_progress". The seen lists hold one entry a board:
/// index 0 for "total_score", 1 for "max_score".
struct TournamentsEventProgressData {
  std::vector<std::int32_t> SeenPlayerRanks;
  std::vector<std::int32_t> SeenPlayerScores;
  bool VisitedTournamentScreen = false;
  bool VisitedLeaderboards = false;
  std::int32_t InitialGamesToCalibrate = 0;
  /// Score earned since the last leaderboard from the server.
  std::int32_t PendingScore = 0;
  bool CalibrationEventSend = false;
  bool NewTournamentEventSend = false;
  bool FinishEventSend = false;
  /// Flags by key; see `TournamentEventData`.
  base::OrderedMap<std::string, std::string> CustomValues;
  std::string TournamentId;

  void Check(const base::RecordCheck& check) const;

  static std::shared_ptr<TournamentsEventProgressData> Empty() {
    return std::make_shared<TournamentsEventProgressData>();
  }

  /// Gives a record from before the seen scores one score of 0 for each seen rank.
  void TryPopulateSeen();
  void CreateSeenData(std::size_t count);
  /// A negative value is not stored. The lists grow with -1 up to `index`, since a board may appear later.
  void ModifySeenData(std::size_t index, std::int32_t rank, std::int32_t score);
  /// -1 for a board without an entry.
  std::int32_t GetSeenPlayerRanks(LeaderboardType type) const;
  std::int32_t GetSeenPlayerRank(std::size_t index) const;

  /// False when the key already holds an equal value. Throws `ArgumentError` for an empty key.
  bool TrySetCustomValue(const std::string& key, const std::string& value);
  bool IsCustomValue(const std::string& key) const { return CustomValues.contains(key); }
  /// Throws `ArgumentError` for an empty key.
  std::optional<std::string> TryGetCustomValue(const std::string& key) const;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<18, 18>,
                                       storage::Field<1, &TournamentsEventProgressData::SeenPlayerRanks>,
                                       storage::Field<2, &TournamentsEventProgressData::SeenPlayerScores>,
                                       storage::Field<3, &TournamentsEventProgressData::VisitedTournamentScreen>,
                                       storage::Field<4, &TournamentsEventProgressData::VisitedLeaderboards>,
                                       storage::Field<5, &TournamentsEventProgressData::InitialGamesToCalibrate>,
                                       storage::Field<6, &TournamentsEventProgressData::PendingScore>,
                                       storage::Field<7, &TournamentsEventProgressData::CalibrationEventSend>,
                                       storage::Field<8, &TournamentsEventProgressData::NewTournamentEventSend>,
                                       storage::Field<9, &TournamentsEventProgressData::FinishEventSend>,
                                       storage::Field<10, &TournamentsEventProgressData::CustomValues>,
                                       storage::Field<11, &TournamentsEventProgressData::TournamentId>>;
};

}  // namespace tessaly::tournaments
