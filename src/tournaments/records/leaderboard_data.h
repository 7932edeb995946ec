#pragma once

#include <memory>
#include <vector>

#include "tournaments/records/leaderboard_type.h"
#include "tournaments/records/response_records.h"

namespace tessaly::tournaments {

/// One row as one board sees it. Not stored.
struct LeaderboardUserData {
  LeaderboardUserData(std::shared_ptr<const TournamentsResponseTournamentLeaderboardData> row, bool isMaxScoreBoard)
      : Row(std::move(row)), IsMaxScoreBoard(isMaxScoreBoard) {}

  std::shared_ptr<const TournamentsResponseTournamentLeaderboardData> Row;
  bool IsMaxScoreBoard = false;
  /// The index in the response before sorting, the rank from 0 after.
  std::int32_t Pos = 0;

  const std::string& Name() const { return Row->U; }
  bool IsPlayer() const { return Row->P; }
  std::int32_t Score() const { return IsMaxScoreBoard ? Row->Ms : Row->Ts; }
  std::int64_t Time() const { return IsMaxScoreBoard ? Row->Mt : Row->Tt; }
};

/// One board of a tournament.
struct LeaderboardData {
  LeaderboardType type = LeaderboardType::None;
  std::vector<LeaderboardUserData> data;

  /// Higher score first; equal scores other than 0 by the earlier time; then the backend's order. Renumbers `Pos`.
  void Sort();
  /// The first player row's index, or -1.
  int PlayerIndex() const;
};

}  // namespace tessaly::tournaments
