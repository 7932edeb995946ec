/*
 * Keeps one pending wait each for the next exchange and for the next change of a tournament's
 * state, both reckoned from the server-aligned clock. A new schedule stops the previous wait
 * first.
 */
#include "tournaments/backend/tournaments_request_scheduler.h"

#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/records/response_records.h"

namespace tessaly::tournaments {

void TournamentsRequestScheduler::ScheduleNextSingleRequest(const TournamentsResponseData* reply) {
  // A null reply leaves a running wait as it is; with another reply the old wait ends even if no
  // new one starts.
  if (!reply) return;
  _action->Stop();
  if (reply->TournamentResult() || !reply->GetActualTournamentResponse()) return;
  const std::int64_t delay = _clock.GetNextRequestDelay();
  if (delay >= 1) _action->Start(static_cast<double>(delay), _retry);
}

void EventStateController::TryScheduleStateChange(std::int64_t startDate, std::int64_t finishDate,
                                                  std::function<void()> callback) {
  _action->Stop();
  const std::int64_t now = _clock.ServerTimeStamp();
  if (now >= finishDate) return;
  const std::int64_t target = startDate < now ? finishDate : startDate;
  // The added second lands past the boundary. With start 100 and finish 200, a call at 90 waits 11
  // and fires at 101; a call at 101 then finds the start passed and waits 100, until 201. One call
  // covers one boundary, so the end needs another call.
  const std::int64_t delay = std::max<std::int64_t>(0, target - now + 1);
  if (delay > 0) _action->Start(static_cast<double>(delay), std::move(callback));
}

}  // namespace tessaly::tournaments
