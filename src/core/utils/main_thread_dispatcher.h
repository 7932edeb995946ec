#pragma once

#include "base/guard.h"
#include "engine/scene/main_thread.h"

namespace tessaly::core {

/// The way back to the main thread for answers that may arrive on another one.
struct MainThreadDispatcher {
  /// Callable from any thread: `action` runs on the main thread at the start of the next frame, after what was queued
  /// before it. An empty action is dropped here rather than queued.
  static void EnqueueStatic(base::Action action) {
    if (action) engine::MainThread::Post(std::move(action));
  }
};

}  // namespace tessaly::core
