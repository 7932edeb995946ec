#pragma once

#include <string_view>

namespace tessaly::test {

/// The index of the showcase's dark theme, for `ThemeManager::SetThemeStatic`.
inline constexpr int kNightTheme = 1;

/// Starts a theme manager over a mounted catalog. The default one has the values of the game's theme and a second
/// theme, and needs no setting class of a later layer.
void UseThemes(std::string_view catalog = "showcase/themes");

}  // namespace tessaly::test
