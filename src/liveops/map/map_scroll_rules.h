#pragma once

#include <cstdint>
#include <vector>

// Where the map's scroll view goes, as numbers: the map controller measures its rectangles and passes them here.
// Heights are in the content's units; a normalised position is 0 at the bottom of the map and 1 at its top.

namespace tessaly::liveops {

/// The content and viewport heights of the map's scroll view.
struct MapScrollSpace {
  float Content = 0;
  float Viewport = 0;

  /// y (the view's bottom edge over the map's bottom) as a normalised position; 0 when the map is no taller than its
  /// viewport, where there is nothing to scroll.
  float Normalized(float y) const;
};

/// The vertical anchored position and height of each bridge, in stage order.
struct MapBridgeSpan {
  float Y = 0;
  float Height = 0;

  float Top() const { return Y + Height; }
};

/// The lowest view bottom of a stage: 0 for stage 0, the content height above the last bridge, else the top of the
/// bridge below it plus `bridgeOffset2`.
float MapBridgeY(std::int32_t stage, const std::vector<MapBridgeSpan>& bridges, float contentHeight,
                 float bridgeOffset2);

/// The position that centres a level (its y over the map's bottom) in the view, kept between the bridge under its
/// stage and the margin above the next bridge; the upper bound wins when they conflict.
float MapLevelScrollPosition(float levelY, std::int32_t stage, const std::vector<MapBridgeSpan>& bridges,
                             MapScrollSpace space, float bridgeOffset2);

/// The position with the view's top at bridge `index`'s height (`MapBridgeY`).
float MapBridgeScrollPosition(std::int32_t index, const std::vector<MapBridgeSpan>& bridges, MapScrollSpace space,
                              float bridgeOffset2);

/// Where the unlock scroll of a bridge ends: its top less `bridgeOffset` at the view's top, at most 1.
float MapUnlockScrollPosition(const MapBridgeSpan& bridge, MapScrollSpace space, float bridgeOffset);

/// The scroll positions at which a bridge at `bridgeY` stands at the fractions 1 − top and 1 − bottom of the
/// viewport's height; both 0 on a map that does not scroll.
struct CloudThresholds {
  float Top = 0;
  float Bottom = 0;
};
CloudThresholds MapCloudThresholds(float bridgeY, MapScrollSpace space, float screenTop, float screenBottom);

/// How far a bridge's clouds are open at a scroll position, once the bridge is unlocked.
enum class CloudsViewState { None = 0, Locked = 1, Mid = 2, Unlocked = 3 };
struct CloudsPlacement {
  CloudsViewState State = CloudsViewState::None;
  /// The left bank's horizontal position; the right bank takes its negative.
  float LeftX = 0;
};
/// Open at `unlockedX` above the bottom threshold, closed at `lockedX` below the top one, in between linearly (fully
/// open when the two thresholds are equal).
CloudsPlacement MapCloudsPlacement(float position, CloudThresholds thresholds, float unlockedX, float lockedX);

}  // namespace tessaly::liveops
