#include <gtest/gtest.h>

#include <cmath>

#include "liveops/map/map_scroll_rules.h"

namespace tessaly::test {
namespace {

using namespace liveops;

const std::vector<MapBridgeSpan> kBridges{{1000, 100}, {2000, 100}};

TEST(MapScrollRulesTest, ALevelIsCentredWithinItsStage) {
  const MapScrollSpace space{3000, 800};
  // In the middle of stage 1: centred.
  EXPECT_FLOAT_EQ(MapLevelScrollPosition(1600, 1, kBridges, space, 100), (1600 - 400) / 2200.0f);
  // Near the bridge below stage 1: the view's bottom stops 100 above that bridge's top.
  EXPECT_FLOAT_EQ(MapLevelScrollPosition(1250, 1, kBridges, space, 100), 1200 / 2200.0f);
  // Near the bridge above: the view's top stops at the margin over that bridge.
  EXPECT_FLOAT_EQ(MapLevelScrollPosition(1950, 1, kBridges, space, 100), (2200 - 800) / 2200.0f);
  // The last stage ends at the map's top.
  EXPECT_FLOAT_EQ(MapLevelScrollPosition(2950, 2, kBridges, space, 100), 1.0f);
  EXPECT_FLOAT_EQ(MapLevelScrollPosition(100, 0, kBridges, space, 100), 0.0f);
}

TEST(MapScrollRulesTest, BridgeAndUnlockPositions) {
  const MapScrollSpace space{3000, 800};
  EXPECT_FLOAT_EQ(MapBridgeScrollPosition(1, kBridges, space, 100), (1200 - 800) / 2200.0f);
  EXPECT_FLOAT_EQ(MapUnlockScrollPosition(kBridges[1], space, 30), 2070 / 2200.0f);
  EXPECT_FLOAT_EQ(MapUnlockScrollPosition({2900, 100}, space, 30), 1.0f) << "never past the top";
}

TEST(MapScrollRulesTest, AMapNoTallerThanItsViewportStaysAtZero) {
  for (const MapScrollSpace space : {MapScrollSpace{800, 800}, MapScrollSpace{500, 800}}) {
    const float positions[] = {
        MapLevelScrollPosition(300, 0, kBridges, space, 100), MapBridgeScrollPosition(1, kBridges, space, 100),
        MapUnlockScrollPosition(kBridges[0], space, 30),      MapCloudThresholds(400, space, 0.06f, 1).Top,
        MapCloudThresholds(400, space, 0.06f, 1).Bottom,
    };
    for (const float position : positions) {
      EXPECT_TRUE(std::isfinite(position));
      EXPECT_EQ(position, 0.0f);
    }
  }
}

TEST(MapScrollRulesTest, CloudsOpenAsTheBridgeComesDown) {
  const MapScrollSpace space{3000, 1000};
  const CloudThresholds thresholds = MapCloudThresholds(1500, space, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(thresholds.Top, 750 / 2000.0f);
  EXPECT_FLOAT_EQ(thresholds.Bottom, 1250 / 2000.0f);
  // Top below bottom: below the top the banks are closed, above the bottom open, in between they slide.
  EXPECT_EQ(MapCloudsPlacement(0.1f, thresholds, -72.5f, 0).State, CloudsViewState::Locked);
  EXPECT_EQ(MapCloudsPlacement(0.1f, thresholds, -72.5f, 0).LeftX, 0);
  EXPECT_EQ(MapCloudsPlacement(0.9f, thresholds, -72.5f, 0).State, CloudsViewState::Unlocked);
  EXPECT_EQ(MapCloudsPlacement(0.9f, thresholds, -72.5f, 0).LeftX, -72.5f);
  const CloudsPlacement mid = MapCloudsPlacement(0.5f, thresholds, -72.5f, 0);
  EXPECT_EQ(mid.State, CloudsViewState::Mid);
  EXPECT_FLOAT_EQ(mid.LeftX, -72.5f * 0.5f);
  EXPECT_EQ(MapCloudsPlacement(0.5f, {0.5f, 0.5f}, -72.5f, 0).LeftX, -72.5f) << "equal thresholds: fully open";
}

}  // namespace
}  // namespace tessaly::test
