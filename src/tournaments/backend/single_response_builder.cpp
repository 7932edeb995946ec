#include "tournaments/backend/single_response_builder.h"

#include "tournaments/backend/result_wait.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_manager_data.h"
#include "tournaments/records/tournaments_containers.h"

namespace tessaly::tournaments {

std::shared_ptr<TournamentsResponseData> SingleResponseBuilder::BuildResponseData(base::ByteView bytes) const {
  if (bytes.empty()) return nullptr;
  std::shared_ptr<TournamentsResponseData> reply;
  if (!TournamentsSerializerFacade::TryDeserialize(bytes, reply)) return nullptr;
  const auto stored = _data->HasSavedBackendSingleResponse() ? _data->SingleResponse() : nullptr;
  // The reply's own server time has reached the clock before this runs.
  return IsAcceptable(*reply, stored.get(), _clock.ServerTimeStamp()) ? reply : nullptr;
}

bool SingleResponseBuilder::IsAcceptable(const TournamentsResponseData& reply, const TournamentsResponseData* stored,
                                         std::int64_t serverNow) {
  const TournamentRecord tournament = reply.Tournament();
  const TournamentRecord result = reply.TournamentResult();
  if (!stored) return (!tournament || tournament->IsValid()) && (!result || result->IsValid());

  const TournamentRecord storedTournament = stored->Tournament();
  // A withdrawn tournament is accepted whatever is stored, and a late result whatever it holds: it is let go.
  const bool endsStored = result && !reply.IsForceKill() && !IsLateResult(*result, storedTournament.get());
  if (endsStored && !result->IsValid()) return false;
  if (!tournament) return true;
  // With a result the reply is taken for its state at least; the merge keeps a stored tournament that still waits.
  if (!result && storedTournament && storedTournament->Uuid != tournament->Uuid &&
      !HasWaitedForResult(*storedTournament, serverNow)) {
    return false;
  }
  return tournament->IsValid();
}

}  // namespace tessaly::tournaments
