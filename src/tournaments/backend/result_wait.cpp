/*
 * Judges from the stored tournament whether its wait for a result is over and whether an arriving
 * result still belongs to it.
 */
#include "tournaments/backend/result_wait.h"

#include "tournaments/records/response_records.h"

namespace tessaly::tournaments {

bool HasWaitedForResult(const TournamentsResponseTournamentData& stored, std::int64_t serverNow) {
  const auto info = stored.Info();
  return info && HasWaitedForResult(info->EndTime, serverNow);
}

bool IsLateResult(const TournamentsResponseTournamentData& result,
                  const TournamentsResponseTournamentData* storedTournament) {
  if (result.Status == TournamentsResponseTournamentData::kForceKillStatus) return false;
  // With nothing stored, every result but a withdrawal is late.
  return !storedTournament || storedTournament->Uuid != result.Uuid;
}

}  // namespace tessaly::tournaments
