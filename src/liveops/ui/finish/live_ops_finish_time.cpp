/*
 * Works out until when an ended event's finish UI is offered, with additions that stop at the
 * limit of the date range instead of overflowing.
 */
#include "liveops/ui/finish/live_ops_finish_time.h"

#include "engine/scene/node.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/model/live_ops_event_progress.h"

namespace tessaly::liveops {

namespace {
const base::TimeSpan kShowFinishUi = base::TimeSpan::FromSeconds(LiveOpsController::ShowFinishUiTime);
}

base::DateTime GetUiFinishTime(const LiveOpsEventProgress& progress, std::int32_t duration) {
  // A stored finish time of 0 means there is none: a start at 12:00 with a duration of 3600 then
  // ends at 13:00.
  const base::DateTime end = progress.FinishTimeLong != 0
                                 ? LiveOpsTimeManager::FromLiveopsLong(progress.FinishTimeLong)
                                 : LiveOpsTimeManager::FromLiveopsLong(progress.StartTimeLong)
                                       .AddSaturating(base::TimeSpan::FromSeconds(std::int64_t{duration}));
  return end.AddSaturating(kShowFinishUi);
}

bool IsUiTimeFinished(base::DateTime finishTime, base::DateTime now) {
  // The comparison is strict, so at the exact limit the time is not yet over.
  return finishTime.AddSaturating(kShowFinishUi) < now;
}

}  // namespace tessaly::liveops
