#pragma once

#include <string_view>

namespace tessaly::test {

/// The index of the showcase's dark theme, for `ThemeManager::SetThemeStatic`.
inline constexpr int kNightTheme = 1;

/// Starts a theme manager over a mounted catalog; by default the game's theme and the showcase's second one.
void UseThemes(std::string_view catalog = "showcase/themes");

}  // namespace tessaly::test
