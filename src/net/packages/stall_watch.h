#pragma once

namespace tessaly::net {

/// Tells a transfer that stands still: one whose progress has not grown for longer than a limit of frame time. It
/// reads no clock; the caller gives it each frame's duration.
class StallWatch {
 public:
  explicit StallWatch(double limitSeconds) : _limitSeconds(limitSeconds) {}

  /// Once a frame, with the transfer's progress. True once it has stood still for longer than the limit.
  bool Observe(float progress, double frameSeconds);
  /// For the next transfer.
  void Reset();

 private:
  double _limitSeconds;
  double _stillSeconds = 0;
  float _lastProgress = 0;
};

}  // namespace tessaly::net
