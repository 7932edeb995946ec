#pragma once

#include "ui/design/panel_motion.h"
#include "ui/popups/zor_popup_animation.h"

namespace tessaly::events {

/// The show and hide of the framework's popups: the dim fades in while the body pops up from 0.785 with the back
/// ease's own overshoot, and both shrink away in 0.2 s. Its timings are fixed; only the overshoot differs from the
/// kit's popup animation.
class CommonEventCorePopupVcAnimation final : public ui::ZorPopupAnimation {
 public:
  static ui::PopSettings Pop();

  CommonEventCorePopupVcAnimation() : ZorPopupAnimation(Pop()) {}
};

}  // namespace tessaly::events
