#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/clock.h"

namespace tessaly::engine::Time {
namespace {

/// After a stall, animations go on from about where they were instead of jumping to their ends.
constexpr double kLongestStep = 1.0 / 3;

struct FrameTime {
  std::int64_t count = 0;
  double real = 0;
  double realDelta = 0;
  double scaled = 0;
  double delta = 0;
  float scale = 1;
};

FrameTime& Frame() {
  return System<FrameTime>();
}

}  // namespace

std::int64_t FrameCount() {
  return Frame().count;
}

double Scaled() {
  return Frame().scaled;
}

float Delta() {
  return static_cast<float>(Frame().delta);
}

double Real() {
  return Frame().real;
}

float RealDelta() {
  return static_cast<float>(Frame().realDelta);
}

double SinceStartup() {
  return std::chrono::duration<double>(Application::Current().GetClock().Elapsed()).count();
}

float Scale() {
  return Frame().scale;
}

void SetScale(float scale) {
  Frame().scale = std::max(scale, 0.0f);
}

void BeginFrame() {
  FrameTime& frame = Frame();
  const double now = SinceStartup();
  ++frame.count;
  frame.realDelta = now - frame.real;
  frame.real = now;
  frame.delta = std::min(frame.realDelta, kLongestStep) * frame.scale;
  frame.scaled += frame.delta;
}

}  // namespace tessaly::engine::Time
