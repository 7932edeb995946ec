/*
 * Turns heights measured from the map's bottom into normalised scroll positions and cloud offsets.
 * The position functions work out the height of the view's bottom edge and pass it through
 * Normalized; MapCloudsPlacement then compares a position with thresholds of the kind
 * MapCloudThresholds returns. No state is kept between calls.
 */
#include "liveops/map/map_scroll_rules.h"

#include <algorithm>

namespace tessaly::liveops {

float MapScrollSpace::Normalized(float y) const {
  const float range = Content - Viewport;
  // A map that fits its viewport has one position; dividing by its zero or negative range gave infinities and NaN.
  if (!(range > 0)) return 0;
  return y / range;
}

float MapBridgeY(std::int32_t stage, const std::vector<MapBridgeSpan>& bridges, float contentHeight,
                 float bridgeOffset2) {
  if (stage <= 0) return 0;
  if (stage - 1 >= std::int32_t(bridges.size())) return contentHeight;
  return bridges[stage - 1].Top() + bridgeOffset2;
}

float MapLevelScrollPosition(float levelY, std::int32_t stage, const std::vector<MapBridgeSpan>& bridges,
                             MapScrollSpace space, float bridgeOffset2) {
  float y = levelY - space.Viewport / 2;
  y = std::max(y, MapBridgeY(stage, bridges, space.Content, bridgeOffset2));
  // The upper limit comes last so that it wins. With content 3000, a view of 1000 and a next
  // bridge limit of 1600, a level at 1200 in stage 0 asks for 700, is cut to 600 and ends at 0.3.
  y = std::min(y, MapBridgeY(stage + 1, bridges, space.Content, bridgeOffset2) - space.Viewport);
  return space.Normalized(y);
}

float MapBridgeScrollPosition(std::int32_t index, const std::vector<MapBridgeSpan>& bridges, MapScrollSpace space,
                              float bridgeOffset2) {
  return space.Normalized(MapBridgeY(index, bridges, space.Content, bridgeOffset2) - space.Viewport);
}

float MapUnlockScrollPosition(const MapBridgeSpan& bridge, MapScrollSpace space, float bridgeOffset) {
  // No viewport height is subtracted, so this height meets the view's bottom edge.
  return std::min(space.Normalized(bridge.Top() - bridgeOffset), 1.0f);
}

CloudThresholds MapCloudThresholds(float bridgeY, MapScrollSpace space, float screenTop, float screenBottom) {
  const float view = space.Viewport;
  return {space.Normalized(bridgeY - view + screenTop * view), space.Normalized(bridgeY - view + screenBottom * view)};
}

CloudsPlacement MapCloudsPlacement(float position, CloudThresholds thresholds, float unlockedX, float lockedX) {
  if (position > thresholds.Bottom) return {CloudsViewState::Unlocked, unlockedX};
  if (position < thresholds.Top) return {CloudsViewState::Locked, lockedX};
  const float span = thresholds.Top - thresholds.Bottom;
  // Here Top <= position <= Bottom, so span is zero or negative. Thresholds 0.4 and 0.6 with
  // position 0.45 give -0.15 / -0.2 = 0.75, three quarters of the way to lockedX.
  const float t = span == 0 ? 0 : std::clamp((position - thresholds.Bottom) / span, 0.0f, 1.0f);
  return {CloudsViewState::Mid, unlockedX + t * (lockedX - unlockedX)};
}

}  // namespace tessaly::liveops
