#include "tournaments/ui/leaderboards_layout_config.h"

namespace tessaly::tournaments {

void LayoutConfig::Describe(base::Fields& fields) {
  fields.Optional("controlsTopOffset", controlsTopOffset);
  fields.Optional("leaderboardsControlsOffset", leaderboardsControlsOffset);
  fields.Optional("leaderboardsControlsOffsetTab", leaderboardsControlsOffsetTab);
  fields.Optional("leaderboardsTopOffset", leaderboardsTopOffset);
  fields.Optional("leaderboardsTopOffsetTab", leaderboardsTopOffsetTab);
  fields.Optional("leaderboardsTopOffsetTabLandscape", leaderboardsTopOffsetTabLandscape);
  fields.Optional("buttonWidth", buttonWidth);
  fields.Optional("buttonWidthTab", buttonWidthTab);
  fields.Optional("spaceHeight", spaceHeight);
}

int LayoutConfig::GetLeaderboardTopOffset(bool hasSegments, bool isTablet, bool isLandscape) const {
  if (hasSegments) return isTablet ? leaderboardsControlsOffsetTab : leaderboardsControlsOffset;
  if (!isTablet) return leaderboardsTopOffset;
  return isLandscape ? leaderboardsTopOffsetTabLandscape : leaderboardsTopOffsetTab;
}

}  // namespace tessaly::tournaments
