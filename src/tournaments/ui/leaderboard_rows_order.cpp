/*
 * Orders and numbers the view's copy of a board's rows around a change of the player's place.
 * ShowAsSeen moves the player's row back to the old place and renumbers the stretch between, while
 * RenumberDisplaced leaves the rows where they are and writes only their new places. Indexes and
 * Pos both count from zero.
 */
#include "tournaments/ui/leaderboard_rows_order.h"

#include <algorithm>

#include "tournaments/tournament_event.h"

namespace tessaly::tournaments {

namespace {
bool Inside(const LeaderboardViewRows& rows, int index) {
  return index >= 0 && index < static_cast<int>(rows.size());
}
}  // namespace

LeaderboardsOpenData LeaderboardsOpenData::For(const TournamentEvent& tournament, int index) {
  const TournamentsEventProgressData& progress = tournament.Data().Progress();
  const auto seen = [index](const std::vector<std::int32_t>& list) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : -1;
  };
  return {.OldRank = seen(progress.SeenPlayerRanks),
          .OldScore = seen(progress.SeenPlayerScores),
          .NewRank = tournament.GetPlayerRank(index),
          .NewScore = tournament.GetPlayerScore(index)};
}

LeaderboardsOpenData LeaderboardsOpenData::FromRanks(int oldRank, int newRank) {
  return {.OldRank = oldRank, .NewRank = newRank};
}

// The index `to` counts in the finished list: moving 0 to 2 in A B C D gives B C A D.
void MoveRow(LeaderboardViewRows& rows, int from, int to) {
  if (!Inside(rows, from) || !Inside(rows, to) || from == to) return;
  LeaderboardUserData row = std::move(rows[from]);
  rows.erase(rows.begin() + from);
  rows.insert(rows.begin() + to, std::move(row));
}

void Renumber(LeaderboardViewRows& rows, int a, int b) {
  if (rows.empty()) return;
  const int last = static_cast<int>(rows.size()) - 1;
  const int low = std::clamp(std::min(a, b), 0, last);
  const int high = std::clamp(std::max(a, b), 0, last);
  for (int i = low; i <= high; ++i) rows[i].Pos = i;
}

// From place 4 to 1, row 4 shows 1 and rows 1, 2 and 3 show 2, 3 and 4. From 1 to 3, row 1 shows 3
// and rows 2 and 3 show 1 and 2.
void RenumberDisplaced(LeaderboardViewRows& rows, int oldRank, int newRank) {
  if (!Inside(rows, oldRank) || !Inside(rows, newRank)) return;
  rows[oldRank].Pos = newRank;
  if (newRank < oldRank) {
    for (int index = newRank; index < oldRank; ++index) rows[index].Pos = index + 1;
  } else {
    for (int index = oldRank + 1; index <= newRank; ++index) rows[index].Pos = index - 1;
  }
}

int ShowAsSeen(LeaderboardViewRows& rows, int oldRank, int newRank) {
  // A seen place beyond today's rows (the board shrank) cannot be shown; the current order can.
  if (oldRank == -1 || oldRank == newRank || !Inside(rows, newRank) || !Inside(rows, oldRank)) return newRank;
  // The current order has the player's row at newRank, so the move runs backwards in time: with
  // old 5 and new 2, row 2 goes to 5 and the rows from 3 to 5 slide to 2 to 4.
  MoveRow(rows, newRank, oldRank);
  Renumber(rows, newRank, oldRank);
  return oldRank;
}

}  // namespace tessaly::tournaments
