#pragma once

#include "ui/effects/steady_rotation.h"

namespace tessaly::shell {

/// Turns the win screen's rays at an even pace for as long as they are enabled.
class WinScreenRaysRotation final : public ui::SteadyRotation {
 public:
  WinScreenRaysRotation() : SteadyRotation(0, Ending::Kill) {}
};

}  // namespace tessaly::shell
