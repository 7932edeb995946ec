#include "base/format.h"
#include "engine/scene/node.h"
#include "gallery/gallery.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/map/live_ops_map_screen_vc.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "support/liveops/live_ops_test.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;

/// The loopback map event (stages of 4, 5 and 6 levels) opened from its banner with `won` levels behind the player.
class MapScene : public LiveOpsTest {
 protected:
  void OpenWith(int won, bool rewardsSeen = true) {
    Launch();
    Settle();
    Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::map);
    for (int i = 1; i <= won; ++i) Current()->SetLevelComplete(base::Format("m{0:00}", i));
    if (rewardsSeen) Current()->VisitReward();
    Controller().OpenLiveOpsFromBanner();
  }
};

// The first visit: level 1 pulses by the pond at the foot of the trail.
GALLERY_SCENE(MapScene, liveops_map_start) {
  OpenWith(0);
  RunSeconds(2);
}

// Halfway: the first bridge is open and the autumn wood's levels are under way.
GALLERY_SCENE(MapScene, liveops_map_middle) {
  OpenWith(6);
  RunSeconds(2);
}

// The last stage, in the snow under the castle.
GALLERY_SCENE(MapScene, liveops_map_last) {
  OpenWith(12);
  RunSeconds(2);
}

// Every level won: no time is left to count, and the bar says that the event is complete.
GALLERY_SCENE(MapScene, liveops_map_won) {
  OpenWith(15);
  RunSeconds(2);
}

// The first stage just won and its reward claimed: the medal has flown off, the lock opens and the view climbs to
// the bridge while the clouds part.
GALLERY_SCENE(MapScene, liveops_map_unlock) {
  OpenWith(4, false);
  RunSeconds(1);
  const auto popup = Controller().WindowsManager()->GetTop().As<EventRewardPopUpVc>();
  if (popup) popup->Claim();
  RunSeconds(1.1);
}

}  // namespace
}  // namespace tessaly::test
