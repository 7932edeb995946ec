#include "support/engine/engine_test.h"

#include <cmath>

#include "base/errors.h"
#include "engine/register_components.h"
#include "engine/scene/type_registry.h"
#include "support/engine/scene_queries.h"

namespace tessaly::test {
namespace {

using namespace std::chrono;

constexpr auto kStart = sys_days(2026y / June / 15) + 12h;

EngineTest* current = nullptr;

/// Rounded up, so that sixty frames make a whole second.
engine::Clock::Duration ToDuration(double seconds) {
  return ceil<engine::Clock::Duration>(duration<double>(seconds));
}

}  // namespace

EngineTest::EngineTest() {
  current = this;
  auto clock = std::make_unique<engine::ManualClock>(kStart);
  _clock = clock.get();
  _application = std::make_unique<engine::Application>(std::move(clock));
  engine::RegisterComponents(engine::TypeRegistry::Instance());
}

EngineTest::~EngineTest() {
  current = nullptr;
}

EngineTest& EngineTest::Current() {
  if (!current) throw base::InvalidOperationError("The running test has no engine");
  return *current;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Skip(kFrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition, double limit, std::source_location where) {
  for (double elapsed = 0; !condition(); elapsed += kFrameSeconds) {
    if (elapsed > limit) {
      throw base::Error(std::string(where.file_name()) + ':' + std::to_string(where.line()) +
                        ": the condition never held. The scene:\n" + DescribeScene());
    }
    RunFrames();
  }
}

void EngineTest::Skip(double seconds) {
  _clock->Advance(ToDuration(seconds));
  _application->Frame();
}

}  // namespace tessaly::test
