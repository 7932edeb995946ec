#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/device/device_host.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "support/base/temp_folder.h"
#include "support/engine/error_watch.h"

namespace tessaly::test {

class FakeAudioDevice;

/// The engine without a window, on a manual clock that starts on 15 June 2026 at noon, UTC. A logged error that the
/// test did not expect fails it. The device is an English phone in the UTC zone, with a data folder of its own and a
/// fixed random seed.
class EngineTest : public testing::Test {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  /// The fixture of the running test, for helpers that run frames. Throws when there is none.
  static EngineTest& Current();

  engine::Application& App() { return *_application; }
  engine::ManualClock& Clock() { return *_clock; }
  engine::HeadlessHost& Host() { return *_host; }
  FakeAudioDevice& Speakers() { return *_speakers; }

  /// Quits, then starts a new application on the same data folder at the same wall time.
  void Restart();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs frames until `condition` holds. After `limit` seconds of game time it ends the test with the scene tree.
  void RunUntil(const std::function<bool()>& condition, double limit = 10,
                std::source_location where = std::source_location::current());
  /// One long frame, as after the device has slept.
  void Skip(double seconds);

  /// The test fails unless an error that contains `text` is logged; any number of those is then allowed.
  void ExpectError(std::string text) { _errors.Expect(std::move(text)); }
  /// Errors that contain `text` may be logged, and need not be.
  void AllowError(const std::string& text) {
    ExpectError(text);
    engine::Log::Error("Allowed from here on: " + text);
  }

 private:
  void Launch(engine::Clock::WallTime now);

  ErrorWatch _errors;
  TempFolder _folder;
  std::shared_ptr<engine::HeadlessHost> _host;
  std::shared_ptr<FakeAudioDevice> _speakers;
  engine::ManualClock* _clock = nullptr;
  std::unique_ptr<engine::Application> _application;
};

}  // namespace tessaly::test
