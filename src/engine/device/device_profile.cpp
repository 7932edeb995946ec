/*
 * Builds the named device profiles and works out the part of the screen that the system's bars
 * leave free. Variants start as a copy of another profile and change only what differs.
 */
#include "engine/device/device_profile.h"

namespace tessaly::engine {

DeviceProfile DeviceProfile::Phone() {
  return {.name = "phone", .model = "Phone", .points = {375, 667}, .scale = 2, .topInset = 20, .memoryMegabytes = 3072};
}

DeviceProfile DeviceProfile::TallPhone() {
  return {.name = "tall-phone",
          .model = "Tall Phone",
          .points = {390, 844},
          .scale = 3,
          .topInset = 47,
          .bottomInset = 34,
          .memoryMegabytes = 6144};
}

DeviceProfile DeviceProfile::Tablet() {
  return {.name = "tablet",
          .model = "Tablet",
          .points = {768, 1024},
          .scale = 2,
          .topInset = 20,
          .memoryMegabytes = 4096,
          .canRotate = true};
}

// Keeps the tablet's model, insets and `canRotate`, so it can also be turned back to portrait.
DeviceProfile DeviceProfile::TabletLandscape() {
  DeviceProfile profile = Tablet();
  profile.name = "tablet-landscape";
  std::swap(profile.points.x, profile.points.y);
  return profile;
}

DeviceProfile DeviceProfile::NarrowPhone() {
  DeviceProfile profile = Phone();
  profile.name = "narrow-phone";
  profile.points = {320, 568};
  return profile;
}

std::vector<DeviceProfile> DeviceProfile::All() {
  return {Phone(), TallPhone(), Tablet(), TabletLandscape()};
}

std::optional<DeviceProfile> DeviceProfile::Find(std::string_view name) {
  for (const DeviceProfile& profile : All()) {
    if (profile.name == name) return profile;
  }
  return {};
}

// Insets are taken off in points and then scaled. The tall phone's area runs from (0, 34) to (390,
// 797) points, which is (0, 102) to (1170, 2391) of its 1170 by 2532 pixels.
Rect DeviceProfile::SafeArea() const {
  return Rect::FromCorners(Vec2{0, bottomInset} * scale, Vec2{points.x, points.y - topInset} * scale);
}

}  // namespace tessaly::engine
