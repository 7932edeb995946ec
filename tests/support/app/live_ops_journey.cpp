/*
 * Brings the live-ops feature to its postcard event by ending the event before it through the
 * controller, without playing its levels. The current event is asked for anew after each change,
 * as it is replaced on the way and may be null in between.
 */
#include "support/app/live_ops_journey.h"

#include "base/format.h"
#include "liveops/core/live_ops_common_progress.h"
#include "support/app/feature_controllers.h"

namespace tessaly::test {

// To be called once the controller is bound and the feature is on, as `TryLiveOps` gives null
// before that.
liveops::LiveOpsController& LiveOpsJourney::Controller() {
  return *TryLiveOps();
}

bool LiveOpsJourney::ShowsEvent(liveops::LiveOpsEventType type) {
  const liveops::LiveOpsEvent* event = Controller().CurrentEvent();
  return event && event->EventType() == type && event->CanShowFullUi();
}

void LiveOpsJourney::BootToPostcard() {
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  Controller().SetEventFinished(Controller().CurrentEvent()->Id());
  Controller().UpdateState(true);
  RunUntil([&] {
    const liveops::LiveOpsEvent* event = Controller().CurrentEvent();
    return event && event->EventType() == liveops::LiveOpsEventType::postcard && event->CanShowFullUi();
  });
}

void LiveOpsJourney::BootToPostcardWith(int levels) {
  BootToPostcard();
  Controller().CommonProgress()->CompleteTutorial(liveops::LiveOpsEventType::postcard);
  // The ids count from one with two digits: three levels are "p01", "p02" and "p03", and zero wins
  // none.
  for (int i = 1; i <= levels; ++i) Controller().CurrentEvent()->SetLevelComplete(base::Format("p{0:00}", i));
}

}  // namespace tessaly::test
