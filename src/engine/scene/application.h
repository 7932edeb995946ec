#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/event.h"

namespace tessaly::engine {

class Clock;

/// The running engine: it owns the clock and the engine's systems, and steps them through a frame. There is one at a
/// time. Whoever makes it (the window, a test) calls `Frame` and reports focus, pause and quit.
class Application {
 public:
  /// Raised before the components hear of the same change.
  base::Event<bool> FocusChanged;
  base::Event<bool> PauseChanged;
  base::Event<> Quitting;
  /// Raised after everything has heard of the quit: the last chance to write files.
  base::Event<> ShuttingDown;

  explicit Application(std::unique_ptr<Clock> clock);
  /// Quits, if that has not happened yet, and destroys every node, asset and system.
  ~Application();

  /// Throws when there is none.
  static Application& Current();
  static bool Exists();

  void Frame();
  void SetFocused(bool isFocused);
  void SetPaused(bool isPaused);
  void Quit();

  bool IsFocused() const { return _isFocused; }
  bool IsPaused() const { return _isPaused; }
  bool HasQuit() const { return _hasQuit; }
  const Clock& GetClock() const { return *_clock; }

  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

 private:
  template <class T>
  friend T& System();

  template <class T>
  T& CreateSystem(std::atomic<T*>& slot) {
    const std::scoped_lock lock(_systemsMutex);
    if (!slot) {
      slot = new T();
      _systemDeleters.push_back([&slot] {
        delete slot.load();
        slot = nullptr;
      });
    }
    return *slot;
  }

  std::unique_ptr<Clock> _clock;
  std::recursive_mutex _systemsMutex;
  std::vector<std::function<void()>> _systemDeleters;
  int _targetFrameRate = 60;
  bool _isFocused = true;
  /// Frames drawn in a row, up to the last frame.
  int _busyFrames = 0;
  bool _isPaused = false;
  bool _hasQuit = false;
};

/// The application's one `T`, made at the first call (on any thread) and destroyed with the application, latest
/// first, after all nodes and assets.
template <class T>
T& System() {
  static std::atomic<T*> instance = nullptr;
  T* existing = instance.load(std::memory_order_acquire);
  return existing ? *existing : Application::Current().CreateSystem(instance);
}

}  // namespace tessaly::engine
