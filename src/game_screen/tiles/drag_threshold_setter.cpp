/*
 * Converts a threshold in centimetres to whole pixels when the component is created, and hands it
 * to the input system.
 */
#include "game_screen/tiles/drag_threshold_setter.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "game/rules/game_constants.h"

namespace tessaly::game_screen {

void DragThresholdSetter::OnCreate() {
  constexpr float kDefaultDpi = 72;
  constexpr float kCentimetresPerInch = 2.54f;
  // A reported density of zero or less counts as 72 dpi, about 28.3 pixels per centimetre.
  const float dpi = engine::Device::Dpi() > 0 ? engine::Device::Dpi() : kDefaultDpi;
  engine::System<engine::Input>().SetDragThreshold(
      static_cast<int>(dpi / kCentimetresPerInch * game::GameConstants::Dragging::CmThreshold));
}

}  // namespace tessaly::game_screen
