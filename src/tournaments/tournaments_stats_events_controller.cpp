/*
 * Filters tournament updates and finishes down to those worth reporting, and passes them to the
 * two callbacks set by Initialize. Silent or uncalibrated tournaments and those without points are
 * dropped in both cases.
 */
#include "tournaments/tournaments_stats_events_controller.h"

#include "tournaments/tournament_event.h"

namespace tessaly::tournaments {

void TournamentsStatsEventsController::Initialize(BecameParticipant onBecameParticipant, Finished onFinish) {
  _onBecameParticipant = std::move(onBecameParticipant);
  _onFinish = std::move(onFinish);
}

bool TournamentsStatsEventsController::NeedSendEvent(const TournamentEvent& tournament) {
  return !tournament.Silent();
}

void TournamentsStatsEventsController::ProceedTournamentUpdated(TournamentEvent* tournament) {
  if (!tournament || tournament->Silent() || !tournament->IsCalibrated() || !tournament->HasPoints()) return;
  if (tournament->Data().IsParticipant()) return;
  // Marked before the callback runs, so an update that the callback sets off returns at the check
  // above.
  tournament->Data().SetIsParticipant();
  if (_onBecameParticipant) _onBecameParticipant(tournament->Id());
}

void TournamentsStatsEventsController::ProceedTournamentFinished(TournamentEvent* tournament) {
  if (!tournament || tournament->Silent() || !tournament->IsCalibrated() || !tournament->HasPoints()) return;
  const int rank = tournament->GetPlayerRank(0);
  // Rank 0 is reported; a negative rank is not.
  if (rank >= 0 && _onFinish) _onFinish(tournament->Id(), rank);
}

}  // namespace tessaly::tournaments
