#pragma once

#include <memory>

#include "base/event.h"
#include "core/screen/device_type.h"
#include "core/screen/safe_area_detector.h"

namespace tessaly::engine {
class CanvasScaler;
class Node;
}  // namespace tessaly::engine

namespace tessaly::core {

/// What kind of screen this is, and its safe area. The kind is decided at the first question and does not change when
/// the device rotates. Main thread only.
class ScreenUtils {
 public:
  static constexpr engine::Vec2 PhoneReferenceResolution{375, 667};
  static constexpr engine::Vec2 TabletReferenceResolution{834, 1194};

  static base::Event<TypeOfMobileDevice>& DeviceTypeChanged();
  static base::Event<float>& AspectChanged();

  static TypeOfMobileDevice DeviceType();
  static bool IsTablet() { return DeviceType() == TypeOfMobileDevice::Tablet; }
  /// The long side over the short one.
  static float ScreenAspect();
  static float InverseScreenAspect() { return 1 / ScreenAspect(); }
  static int MinDimension();
  static bool IsLandscape();

  /// In pixels from the bottom-left corner. The first may come from the detector's cache; the second refreshes it.
  static engine::Rect SafeArea() { return SafeAreaDetector().SafeArea(false); }
  static engine::Rect SafeAreaForce() { return SafeAreaDetector().SafeArea(true); }
  /// The safe area in the units of a rectangle that stands for the whole screen; its position is ignored.
  static engine::Rect ScaledSafeArea(const engine::Rect& fullScreen);
  static engine::Rect ScaledSafeArea(const engine::Node& fullScreen);
  static engine::Rect SmallestSafeArea(const engine::Rect& fullScreen) { return ScaledSafeArea(fullScreen); }

  /// Screen pixels to one unit of a canvas that `scaler` expands.
  static float GetScaleForExpandMode(const engine::CanvasScaler& scaler);

  static ISafeAreaDetector& SafeAreaDetector();
  static void SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector);
  static void SetAndroidBottomSafeArea(int points);

  static IDeviceTypeDetector& DeviceTypeDetector();
  /// Another detector than the present one classifies the device again at once.
  static void SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector);
};

}  // namespace tessaly::core
