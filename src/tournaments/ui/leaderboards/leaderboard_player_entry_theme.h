#pragma once

#include "engine/math/color.h"

namespace tessaly::tournaments {

/// The colours of a board's rows, from the theme: the screens' or, with "_widget" after each key, the result screen's
/// widget's. A key without a colour gives the clear colour.
struct LeaderboardPlayerEntryTheme {
  engine::Color _entryTitleColor;
  engine::Color _entryTitleHighlightedColor;
  engine::Color _entrySelectorColor;
  engine::Color _entryDividerColor;

  LeaderboardPlayerEntryTheme() = default;
  explicit LeaderboardPlayerEntryTheme(bool isWidget);
};

}  // namespace tessaly::tournaments
