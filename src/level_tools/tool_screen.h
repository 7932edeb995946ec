#pragma once

#include "engine/device/device_profile.h"

namespace tessaly::level_tools {

/// The screen that the tools' scenes are laid out for.
inline engine::DeviceProfile ToolScreen() {
  return {.name = "desktop", .model = "Desktop", .points = {1280, 800}, .scale = 1};
}

}  // namespace tessaly::level_tools
