#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace tessaly::engine {

/// The phone or tablet that the game believes it runs on. A window of any size shows the same device, scaled.
struct DeviceProfile {
  std::string name;
  std::string model;
  /// The screen's size in points, as the device is held now.
  Vec2 points;
  /// Pixels to a point.
  float scale = 1;
  /// The points that the system's own bars and cut-outs take.
  float topInset = 0;
  float bottomInset = 0;
  int memoryMegabytes = 0;
  bool canRotate = false;

  static DeviceProfile Phone();
  static DeviceProfile TallPhone();
  static DeviceProfile Tablet();
  static DeviceProfile TabletLandscape();
  /// 320 points wide, the least that layouts must fit. It is not offered by name.
  static DeviceProfile NarrowPhone();

  /// "phone", "tall-phone", "tablet" and "tablet-landscape".
  static std::vector<DeviceProfile> All();
  static std::optional<DeviceProfile> Find(std::string_view name);

  Vec2 Pixels() const { return points * scale; }
  /// In pixels, from the bottom-left corner.
  Rect SafeArea() const;
  /// Virtual: a monitor's real density would turn a phone-sized window into a tablet.
  float Dpi() const { return 160 * scale; }
  bool IsLandscape() const { return points.x > points.y; }
};

}  // namespace tessaly::engine
