#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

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
  /// Of each clock, the time up to which its fixed steps are counted out, and the steps of this frame.
  double fixedScaled = 0;
  double fixedReal = 0;
  int fixedStepsScaled = 0;
  int fixedStepsReal = 0;
};

/// Counts out the whole steps from `counted` to `now`, and moves `counted` on by them.
int CountSteps(double& counted, double now) {
  const int steps = static_cast<int>(std::floor((now - counted) / kFixedStep + 1e-9));
  if (steps <= 0) return 0;
  counted += steps * kFixedStep;
  return steps;
}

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

int FixedSteps(bool isUnscaled) {
  return isUnscaled ? Frame().fixedStepsReal : Frame().fixedStepsScaled;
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
  frame.fixedStepsScaled = CountSteps(frame.fixedScaled, frame.scaled);
  // Real time is capped as game time is, so that a stall does not replay a second of steps at once.
  frame.fixedReal = std::max(frame.fixedReal, frame.real - kLongestStep);
  frame.fixedStepsReal = CountSteps(frame.fixedReal, frame.real);
}

}  // namespace tessaly::engine::Time
