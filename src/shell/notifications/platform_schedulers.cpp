/*
 * Passes notifications to the device's native service by method name, looking the class up anew
 * for each call. The constructor registers the channel that later sends name, so the channel is
 * set up before anything goes through it. The id returned comes from the service, and it is the
 * one to cancel by, whatever `data.Id` holds.
 */
#include "shell/notifications/platform_schedulers.h"

#include "engine/native/native_classes.h"

namespace tessaly::shell {
namespace {

constexpr int kDefaultImportance = 3;
constexpr int kBadgeNumber = 1;

std::shared_ptr<engine::NativeObject> Service() {
  return engine::NativeClass(LocalNotificationSchedulerAndroid::kServiceClass);
}

}  // namespace

LocalNotificationSchedulerAndroid::LocalNotificationSchedulerAndroid(std::string channelId,
                                                                     const std::string& channelName,
                                                                     const std::string& channelDescription)
    : _channelId(std::move(channelId)) {
  Service()->Call("RegisterChannel", _channelId, channelName, channelDescription, kDefaultImportance,
                  /*showsBadge=*/true, /*hasLights=*/false, /*vibrates=*/false, /*bypassesDoNotDisturb=*/false);
}

int LocalNotificationSchedulerAndroid::ScheduleNotification(const LocalNotificationData& data) {
  // The service gets the due time as UTC seconds, so a local time is converted first.
  return Service()->Call<int>("Send", _channelId, data.Title, data.Body, data.LargeIcon,
                              data.TimeToShow.ToUniversalTime().ToUnixSeconds(), kBadgeNumber);
}

void LocalNotificationSchedulerAndroid::CancelNotification(int id) {
  Service()->Call("Cancel", id);
}

void LocalNotificationSchedulerAndroid::CancelAll() {
  Service()->Call("CancelAll");
}

}  // namespace tessaly::shell
