#pragma once

#include <string>

namespace tessaly::ui {
class IWindowsManager;
}

/// The moves into, between and out of the settings and about windows: modals on a tablet, slides on a phone.
namespace tessaly::shell::SettingsNavigation {

inline constexpr char kSettingsClickEvent[] = "app_settings_click";

/// `source` is the screen id of the window that opens them.
void OpenSettings(ui::IWindowsManager& windows, std::string source);
/// The awards come and go as the settings do.
void OpenAwards(ui::IWindowsManager& windows);
void OpenAbout(ui::IWindowsManager& windows);
void BackToSettings(ui::IWindowsManager& windows);
/// Returns to the window that opened the settings, which is `depth` windows down.
void Close(ui::IWindowsManager& windows, int depth);

}  // namespace tessaly::shell::SettingsNavigation
