/*
 * Works out the usable screen rectangle, either straight from the engine or through a cache that
 * calls a platform's `Measure` when its answer is forced, missing or out of date.
 */
#include "core/screen/safe_area_detector.h"

#include <cmath>

#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "engine/scene/time.h"

namespace tessaly::core {

engine::Rect SafeAreaDetectorEngine::SafeArea(bool /*force*/) {
  return engine::Device::SafeArea();
}

engine::Rect CachingSafeAreaDetector::SafeArea(bool force) {
  if (PauseSafeAreaUpdate() && !force) return _safeAreaCached;
  const std::int64_t frame = engine::Time::FrameCount();
  const float width = engine::Device::ScreenSize().x;
  // With an interval of 10 and a measurement at frame 100, frame 110 still uses the cache and
  // frame 111 measures again.
  const bool isStale = !_lastUpdatedFrame || frame - *_lastUpdatedFrame > _frameUpdateInterval;
  if (force || isStale || width != _lastUpdatedWidth) {
    _safeAreaCached = Measure();
    _lastUpdatedFrame = frame;
    _lastUpdatedWidth = width;
  }
  return _safeAreaCached;
}

engine::Rect SafeAreaDetectorAndroid::Measure() const {
  const auto nativeClass = engine::NativeClass("com.zorvane.core.CoreEngineUtils");
  const auto top = static_cast<float>(nativeClass->Call<int>("GetStatusBarHeight"));
  const auto bottom = static_cast<float>(nativeClass->Call<int>("PointsToPixels", _safePointsBottom));
  const engine::Vec2 screen = engine::Device::ScreenSize();
  // The origin is at the bottom, so `bottom` raises the rectangle and both bands shorten it: 1920
  // high with 60 and 90 gives y 90 and height 1770.
  return {0, bottom, screen.x, screen.y - top - bottom};
}

engine::Rect SafeAreaDetectorIos::Measure() const {
  constexpr float kSmallPhoneHeight = 1136;
  const engine::Rect area = engine::Device::SafeArea();
  const engine::Vec2 screen = engine::Device::ScreenSize();
  // Only a screen at most 1136 high whose reported area spans its full height goes on to lose the
  // top strip: 1136 less 32 leaves 1104.
  if (screen.y > kSmallPhoneHeight || std::abs(area.height - screen.y) >= 0.1f) return area;
  return {0, 0, screen.x, screen.y - static_cast<float>(_iphone5TopSafeSpace)};
}

}  // namespace tessaly::core
