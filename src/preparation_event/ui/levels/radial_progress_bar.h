#pragma once

#include "ui/progress/radial_progress_ring.h"

namespace tessaly::preparation_event {

/// The kit's ring as the ring of a levels-panel item; the item sets it up.
class RadialProgressBar final : public ui::RadialProgressRing {};

}  // namespace tessaly::preparation_event
