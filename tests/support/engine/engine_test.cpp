/*
 * Runs the engine frame by frame on a clock that moves only when a test moves it. The frame
 * helpers all end in `Skip`, which first advances the clock and then runs one application frame.
 * Launching replaces the application, its clock, the host and the audio device, while the
 * temporary folder stays, so stored data outlives a restart.
 */
#include "support/engine/engine_test.h"

#include <cmath>

#include "base/errors.h"
#include "engine/device/device.h"
#include "engine/device/shared_random.h"
#include "engine/register_components.h"
#include "engine/scene/type_registry.h"
#include "support/base/time_zone.h"
#include "support/engine/fake_audio_device.h"
#include "support/engine/scene_queries.h"
#include "support/engine/stage.h"

namespace tessaly::test {
namespace {

using namespace std::chrono;

constexpr auto kStart = sys_days(2026y / June / 15) + 12h;

// Set by the latest launch and cleared by the destructor, for helpers that have no fixture at
// hand.
EngineTest* current = nullptr;

/// Rounded up, so that sixty frames make a whole second.
engine::Clock::Duration ToDuration(double seconds) {
  return ceil<engine::Clock::Duration>(duration<double>(seconds));
}

}  // namespace

EngineTest::EngineTest() {
  UseTimeZone(kUtcZone);
  Launch(kStart);
}

void EngineTest::Restart() {
  // Read first, because the clock belongs to the application that is destroyed next.
  const auto now = _clock->Wall();
  _application.reset();
  Launch(now);
}

void EngineTest::Launch(engine::Clock::WallTime now) {
  current = this;
  auto clock = std::make_unique<engine::ManualClock>(now);
  // The plain pointer is taken before ownership moves to the application, and is valid only as
  // long as that application lives.
  _clock = clock.get();
  _application = std::make_unique<engine::Application>(std::move(clock));
  _host = std::make_shared<engine::HeadlessHost>();
  _speakers = std::make_shared<FakeAudioDevice>();
  base::CreateFolders(_folder / "desktop");
  engine::DeviceSetup device = StagedDevice();
  device.dataFolder = _folder / "data";
  device.desktopFolder = _folder / "desktop";
  device.host = _host;
  engine::Device::Configure(std::move(device));
  engine::SetAudioDevice(_speakers);
  engine::SeedSharedRandom(1);
  engine::RegisterComponents(engine::TypeRegistry::Instance());
}

EngineTest::~EngineTest() {
  // The members go after this, in reverse order of declaration: the application first and the
  // error watch last, so errors logged while quitting still count.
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
  // Part frames round up, so 0.51 seconds take 31 frames. The small allowance keeps a quotient
  // just above 30, from rounding, at 30 frames for half a second.
  RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-4)));
}

void EngineTest::RunUntil(const std::function<bool()>& condition, double limit, std::source_location where) {
  // The condition is asked before the first frame, so one that already holds costs no game time.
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
