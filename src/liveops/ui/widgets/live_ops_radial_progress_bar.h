#pragma once

#include "ui/progress/radial_progress_ring.h"

namespace tessaly::liveops {

/// The kit's ring as the live-ops screens name it; it sets itself up when it starts.
///
///     - LiveOpsRadialProgressBar: {background: back, loadingBar: fill, dotStatic: start, dotDynamic: end}
class LiveOpsRadialProgressBar final : public ui::RadialProgressRing {
 private:
  void Start() override { Setup(); }
};

}  // namespace tessaly::liveops
