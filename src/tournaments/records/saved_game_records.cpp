/*
 * A saved game counts with a token, an id and time from 1, and a score from 0.
 */
#include "tournaments/records/saved_game_records.h"

namespace tessaly::tournaments {

bool TournamentsSavedGameResultData::IsValid() const {
  const TournamentsRequestGameData* game = Game();
  return !Token.empty() && ResultId >= 1 && game && game->Time >= 1 && game->Score >= 0;
}

}  // namespace tessaly::tournaments
