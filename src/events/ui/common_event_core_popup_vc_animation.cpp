/*
 * Takes the kit's popup settings and replaces only the overshoot of the show's body and scale
 * easings.
 */
#include "events/ui/common_event_core_popup_vc_animation.h"

namespace tessaly::events {

ui::PopSettings CommonEventCorePopupVcAnimation::Pop() {
  ui::PopSettings pop = ZorPopupAnimation::Pop();
  pop.show.body.easing.overshoot = engine::kDefaultOvershoot;
  pop.show.scale.easing.overshoot = engine::kDefaultOvershoot;
  return pop;
}

}  // namespace tessaly::events
