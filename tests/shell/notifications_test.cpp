/*
 * Checks which reminders are handed to the device when the player leaves and that they are
 * withdrawn on return. Providers are added first, a permission answer follows, and a loss of focus
 * sends the chosen reminders; regained focus cancels them. The native service is faked, and
 * pending mirrors what it holds.
 */
#include <gmock/gmock.h>

#include "engine/native/native_classes.h"
#include "platform/utils/device_utils.h"
#include "shell/notifications/local_notification_scheduler.h"
#include "shell/notifications/platform_schedulers.h"
#include "support/platform/platform_test.h"

namespace tessaly::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reminders final : ILocalNotificationProvider {
  std::vector<LocalNotificationData> list;
  std::vector<LocalNotificationData> GetNotifications() override { return list; }
};

/// As a build with notifications would have it.
struct AskingScheduler final : LocalNotificationScheduler {
  using LocalNotificationScheduler::AwaitPermission;
  using LocalNotificationScheduler::LocalNotificationScheduler;

  // Supplies the Android scheduler, whose native calls the fixture answers.
  std::shared_ptr<ILocalNotificationScheduler> CreateImplementation() override {
    return std::make_shared<LocalNotificationSchedulerAndroid>("reminders", "Reminders", "");
  }
};

class Notifications : public test::PlatformTest {
 public:
  void SetUp() override {
    StartServices();
    // The service is registered before the scheduler is made and before any focus change, so its
    // calls find these handlers.
    const auto service = engine::RegisterNativeClass(LocalNotificationSchedulerAndroid::kServiceClass);
    service->DefineUntyped("RegisterChannel", [](const auto&) { return engine::NativeValue(); });
    service->Define("Send", [this](std::string, std::string title, std::string, std::string, std::int64_t, int) {
      pending.push_back(title);
      return 1;
    });
    service->Define("CancelAll", [this] { pending.clear(); });

    scheduler = std::make_shared<AskingScheduler>(core::ProjectContext::GetInstance<platform::IZorUtils>());
    Add({At(200, NotificationPriority::DailyChallenges, "daily"), At(1000, NotificationPriority::LiveOps, "first")});
    Add({});
    Add({At(900, NotificationPriority::EventsCoreDefault, "event"), At(1500, NotificationPriority::LiveOps, "second")});
  }

  static LocalNotificationData At(int milliseconds, int priority, std::string title) {
    // The base falls on a whole second, so 200 and 900 share one second, 1000 and 1500 the next.
    return {.Priority = priority,
            .Title = title,
            .TimeToShow = base::DateTime::FromUnixMilliseconds(1'800'000'000'000 + milliseconds)};
  }

  void Add(std::vector<LocalNotificationData> list) {
    const auto provider = std::make_shared<Reminders>();
    provider->list = std::move(list);
    scheduler->Add(provider);
  }

  void Answer(bool isGranted) { Service<platform::IZorUtils>().RequestForNotificationsResult.Raise(isGranted); }

  std::shared_ptr<AskingScheduler> scheduler;
  std::vector<std::string> pending;
};

TEST_F(Notifications, OncePermittedTheMostImportantOfEachSecondWaitsWhileThePlayerIsAway) {
  scheduler->AwaitPermission();
  Answer(true);
  App().SetFocused(false);
  // In the first second the event outranks the daily reminder; in the next, both have the same
  // priority and the earlier one, also added first, stays.
  EXPECT_THAT(pending, ElementsAre("event", "first"));
  App().SetFocused(true);
  EXPECT_THAT(pending, IsEmpty());
}

TEST_F(Notifications, NothingIsScheduledAsShippedNorAfterARefusal) {
  scheduler->RequestPermissions();
  Answer(true);
  scheduler->AwaitPermission();
  Answer(false);
  // The refusal has already settled the matter, so this later grant is not acted on. The grant
  // before AwaitPermission had no effect either.
  Answer(true);
  App().SetFocused(false);
  EXPECT_THAT(pending, IsEmpty());
}

}  // namespace

}  // namespace tessaly::shell
