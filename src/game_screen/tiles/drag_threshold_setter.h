#pragma once

#include "engine/scene/component.h"

namespace tessaly::game_screen {

/// Makes the distance at which a press becomes a drag the same on every screen.
class DragThresholdSetter final : public engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace tessaly::game_screen
