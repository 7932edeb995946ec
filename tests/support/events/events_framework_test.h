#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/framework/events_controller.h"
#include "events/framework/records/master_config.h"
#include "support/backend/test_backend.h"
#include "support/events/application_services.h"
#include "support/events/fake_hosts.h"
#include "support/events/test_event_type.h"
#include "support/platform/platform_test.h"

namespace tessaly::events {
class EventCoreSettingsScriptable;
}

namespace tessaly::test {

class FakeEventsUi final : public events::IEventsAdapterUi {
 public:
  base::Ref<ui::IWindowsManager> windows;
  int startScreens = 0;
  base::Ref<ui::IWindowsManager> GetWindowsManager() override { return windows; }
  void OpenStartScreen() override { ++startScreens; }
  void ReturnToWinScreen() override {}
};

class FakeEventsBanner final : public events::IEventsAdapterBannerType {
 public:
  std::string type;
  std::string GetBannerType() override { return type; }
};

class FakeEventsRewards final : public events::IEventsAdapterRewards {
 public:
  std::vector<events::EventsReward> claimed;
  bool CanShowReward(events::EventsRewardType) override { return true; }
  void ClaimRewards(const std::vector<events::EventsReward>& rewards) override {
    claimed.insert(claimed.end(), rewards.begin(), rewards.end());
  }
};

/// The events framework over the test backend, with one test event type and the host played by fakes. Each test runs
/// in a process of its own, so the framework's process-wide root is fresh in each.
class EventsFrameworkTest : public PlatformTest {
 public:
  TestBackend backend;
  std::shared_ptr<TestEventType> type = std::make_shared<TestEventType>();
  std::shared_ptr<FakeAppController> app = std::make_shared<FakeAppController>();
  std::shared_ptr<FakeLevelsAdapter> levels = std::make_shared<FakeLevelsAdapter>();
  std::shared_ptr<FakeTutorialAdapter> tutorial = std::make_shared<FakeTutorialAdapter>();
  std::shared_ptr<FakeEventsUi> ui = std::make_shared<FakeEventsUi>();
  std::shared_ptr<FakeEventsBanner> banner = std::make_shared<FakeEventsBanner>();
  std::shared_ptr<FakeEventsRewards> rewards = std::make_shared<FakeEventsRewards>();
  std::shared_ptr<events::EventsController> controller;

  EventsFrameworkTest();

  /// The record the host would build, with the native services running and the backend installed.
  std::shared_ptr<events::EventsControllerInitializationManagers> Managers();
  /// Makes the controller and initialises it with `Managers()`, or with `managers` when given, and the application's
  /// services.
  void Start(std::shared_ptr<events::EventsControllerInitializationManagers> managers = nullptr);
  /// Runs frames until the backend has been quiet for a few.
  void Settle();

  /// Puts a package file where the backend serves it, and gives its size.
  std::size_t ServePackage(const std::string& name, std::string_view content);
  static std::filesystem::path FrameworkFile(std::string_view name);

  base::Ref<events::EventCoreSettingsScriptable> settings;
};

}  // namespace tessaly::test
