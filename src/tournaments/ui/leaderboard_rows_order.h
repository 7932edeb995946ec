#pragma once

#include <vector>

#include "tournaments/records/leaderboard_data.h"

namespace tessaly::tournaments {

class TournamentEvent;

/// What one board opens with: the place and score the player last saw, and the current ones; -1 for none.
struct LeaderboardsOpenData {
  int OldRank = -1;
  int OldScore = -1;
  int NewRank = -1;
  int NewScore = -1;

  /// Board `index` of `tournament`: the seen entries of its progress, and the player's current rank and score.
  static LeaderboardsOpenData For(const TournamentEvent& tournament, int index);
  /// Both scores -1.
  static LeaderboardsOpenData FromRanks(int oldRank, int newRank);
};

/// The view's copy of a board's rows, in list order; the animation reorders it without touching the model's.
using LeaderboardViewRows = std::vector<LeaderboardUserData>;

/// Removes the row at `from` and inserts it at `to`; nothing when either lies outside the rows.
void MoveRow(LeaderboardViewRows& rows, int from, int to);
/// Every row between the two indexes, both included and clamped to the rows, shows its index as its place.
void Renumber(LeaderboardViewRows& rows, int a, int b);
/// The places of a change shown while the rows are still in the seen order: the player's row at `oldRank` shows
/// `newRank`, and each row it passes shows the place one nearer the player's old one.
void RenumberDisplaced(LeaderboardViewRows& rows, int oldRank, int newRank);
/// The rows as the player last saw them (the player's row back at `oldRank`), and the player's place as the list then
/// shows it. Without an old place, or without a player row (`newRank` -1), the rows stay in the current order.
int ShowAsSeen(LeaderboardViewRows& rows, int oldRank, int newRank);

}  // namespace tessaly::tournaments
