#pragma once

#include <string>

namespace tessaly::game_screen {

/// What the settings window is opened with.
struct SettingsWindowSettings {
  /// The screen id of the window that opens it.
  std::string Source;
};

}  // namespace tessaly::game_screen
