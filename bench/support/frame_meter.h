#pragma once

#include <cstdint>
#include <utility>

#include "base/guard.h"
#include "base/object.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/time.h"
#include "support/timing.h"

namespace tessaly::bench {

/// Takes the main thread's work from the start of each frame to the start of the next, whoever runs the frames. What
/// the simulated player does in between is counted too.
class FrameMeter : public base::Object {
 public:
  FrameMeter() { Mark(); }

  Samples times;

 private:
  void Mark() {
    if (std::exchange(_frame, engine::Time::FrameCount()) != _frame) {
      const double now = CpuNow();
      times.Add(now - std::exchange(_start, now));
    }
    engine::MainThread::Post(base::Guard(this, &FrameMeter::Mark));
  }

  std::int64_t _frame = engine::Time::FrameCount();
  double _start = CpuNow();
};

}  // namespace tessaly::bench
