#pragma once

#include <functional>
#include <string>

namespace tessaly::tournaments {

class TournamentEvent;

/// Tells the module root when the player became a participant of a tournament and how a tournament ended for them.
class TournamentsStatsEventsController {
 public:
  using BecameParticipant = std::function<void(const std::string& tournamentId)>;
  using Finished = std::function<void(const std::string& tournamentId, int rank)>;

  void Initialize(BecameParticipant onBecameParticipant, Finished onFinish);
  /// After every update: a shown, calibrated tournament with points makes the player a participant, once.
  void ProceedTournamentUpdated(TournamentEvent* tournament);
  /// When the finish is applied, before the finish report.
  void ProceedTournamentFinished(TournamentEvent* tournament);
  static bool NeedSendEvent(const TournamentEvent& tournament);

 private:
  BecameParticipant _onBecameParticipant;
  Finished _onFinish;
};

}  // namespace tessaly::tournaments
