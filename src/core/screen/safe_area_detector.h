#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/rect.h"

namespace tessaly::core {

/// Finds the part of the screen that no system bar or notch covers, in pixels from the bottom-left corner.
class ISafeAreaDetector {
 public:
  virtual ~ISafeAreaDetector() = default;

  /// Without `force` the answer may come from a cache.
  virtual engine::Rect SafeArea(bool force) = 0;

  /// While paused, only a forced read refreshes a cache.
  bool PauseSafeAreaUpdate() const { return _isPaused; }
  void SetPauseSafeAreaUpdate(bool isPaused) { _isPaused = isPaused; }

 private:
  bool _isPaused = false;
};

/// Passes on what the engine reports.
class SafeAreaDetectorEngine final : public ISafeAreaDetector {
 public:
  engine::Rect SafeArea(bool force) override;
};

/// Measures again when the screen's width has changed or more than an interval of frames has passed.
class CachingSafeAreaDetector : public ISafeAreaDetector {
 public:
  engine::Rect SafeArea(bool force) final;

 protected:
  explicit CachingSafeAreaDetector(int frameUpdateInterval) : _frameUpdateInterval(frameUpdateInterval) {}

 private:
  virtual engine::Rect Measure() const = 0;

  int _frameUpdateInterval;
  engine::Rect _safeAreaCached;
  std::optional<std::int64_t> _lastUpdatedFrame;
  float _lastUpdatedWidth = 0;
};

/// Leaves out the status bar and a band of fixed height at the bottom, both measured by the native core plug-in.
class SafeAreaDetectorAndroid final : public CachingSafeAreaDetector {
 public:
  SafeAreaDetectorAndroid(int safePointsBottom, int frameUpdateInterval)
      : CachingSafeAreaDetector(frameUpdateInterval), _safePointsBottom(safePointsBottom) {}

 private:
  engine::Rect Measure() const override;

  int _safePointsBottom;
};

/// The engine's area, with room for the status bar on old small phones, which report no insets.
class SafeAreaDetectorIos final : public CachingSafeAreaDetector {
 public:
  explicit SafeAreaDetectorIos(int frameUpdateInterval) : SafeAreaDetectorIos(32, frameUpdateInterval) {}
  SafeAreaDetectorIos(int iphone5TopSafeSpace, int frameUpdateInterval)
      : CachingSafeAreaDetector(frameUpdateInterval), _iphone5TopSafeSpace(iphone5TopSafeSpace) {}

 private:
  engine::Rect Measure() const override;

  int _iphone5TopSafeSpace;
};

}  // namespace tessaly::core
