#pragma once

#include <atomic>
#include <chrono>

namespace tessaly::engine {

/// Where the application gets its time from. Both readings are safe on any thread.
class Clock {
 public:
  using Duration = std::chrono::nanoseconds;
  using WallTime = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;

  /// Time since the clock was made. It never jumps and never goes back.
  virtual Duration Elapsed() const = 0;
  virtual WallTime Wall() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock() = default;
  /// A clock whose wall time starts at `start` and runs on from there.
  explicit SystemClock(WallTime start) : _wallOffset(start - std::chrono::system_clock::now()) {}

  Duration Elapsed() const override { return std::chrono::steady_clock::now() - _start; }
  WallTime Wall() const override { return std::chrono::system_clock::now() + _wallOffset; }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  Duration _wallOffset{};
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(WallTime start) : _wallAtZero(start) {}

  Duration Elapsed() const override { return _elapsed; }
  WallTime Wall() const override { return _wallAtZero.load() + Elapsed(); }

  void Advance(Duration step) { _elapsed = Elapsed() + step; }
  /// Sets the wall time alone, as a user does in the device's settings.
  void SetWall(WallTime now) { _wallAtZero = now - Elapsed(); }

 private:
  std::atomic<Duration> _elapsed{};
  std::atomic<WallTime> _wallAtZero;
};

}  // namespace tessaly::engine
