#pragma once

#include <memory>

#include "awards/core/awards_manager.h"

#include "daily_challenge/daily_challenge_controller.h"
#include "support/backend/test_backend.h"
#include "support/daily_challenge/daily_challenge_test.h"
#include "support/daily_challenge/recording_host.h"

namespace tessaly::test {

/// The whole module over the test backend, with a recording host and the module's own windows manager.
class DailyChallengeModuleTest : public DailyChallengeTest {
 public:
  DailyChallengeModuleTest();

  /// A run of the module, as a start of the application makes it, over what the last run stored.
  daily_challenge::DailyChallengeController& Start();
  /// Quits, starts the application again on the same data, and starts the module.
  daily_challenge::DailyChallengeController& RestartModule();
  /// Runs frames until the update run has ended.
  void Settle(double limit = 30);
  /// Writes the backend's failure switches for the daily challenge; empty for none.
  void SetFailures(std::string_view lines);
  /// The month keys of the packages fetched from a CDN since the last call, in order, with the base's letter.
  std::vector<std::string> TakePackageCalls();

  daily_challenge::DailyChallengeController& Module() { return *_controller; }

  TestBackend backend;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
  /// Given to the next `Start`, when set.
  std::shared_ptr<awards::AwardsManager> awardsManager;

 private:
  base::Ref<daily_challenge::DailyChallengeController> _controller;
  std::size_t _seenCalls = 0;
};

}  // namespace tessaly::test
