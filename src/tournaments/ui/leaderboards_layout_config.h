#pragma once

#include "base/fields.h"

namespace tessaly::tournaments {

/// The leaderboards screen's offsets in layout units, set with its template.
struct LayoutConfig {
  int controlsTopOffset = 12;
  int leaderboardsControlsOffset = 16;
  int leaderboardsControlsOffsetTab = 12;
  int leaderboardsTopOffset = 4;
  int leaderboardsTopOffsetTab = 24;
  int leaderboardsTopOffsetTabLandscape = 16;
  int buttonWidth = 295;
  int buttonWidthTab = 343;
  int spaceHeight = 16;

  void Describe(base::Fields& fields);

  /// The gap above the boards: below the tabs when there are any, else below the screen's top.
  int GetLeaderboardTopOffset(bool hasSegments, bool isTablet, bool isLandscape) const;
  int ButtonWidth(bool isTablet) const { return isTablet ? buttonWidthTab : buttonWidth; }
};

}  // namespace tessaly::tournaments
