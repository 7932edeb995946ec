#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/i_events_core_facade.h"
#include "shell/notifications/local_notification.h"

namespace tessaly::events {
class EventsPublicApiEvents;
class EventsPublicApiLevels;
}  // namespace tessaly::events

namespace tessaly::shell {

/// Every level to the framework: ordinary ones without an id, with the mode's number and difficulty 0; the events'
/// own with their play request.
class EventsCoreAppStateSender final : public IEventsLevelSender {
 public:
  explicit EventsCoreAppStateSender(events::EventsPublicApiLevels& apiLevels) : _apiLevels(apiLevels) {}

  void AnyLevelStarted(GameMode mode) override;
  void AnyLevelCompleted(GameMode mode) override;
  void AnyLevelLose(GameMode mode) override;
  void EventLevelStarted(const EventPlayRequestPtr& request) override;
  void EventLevelCompleted(const EventPlayRequestPtr& request, int timeSec) override;
  void EventLevelLose(const EventPlayRequestPtr& request, int timeSec) override;
  void EventsLevelProgressChanged(const EventPlayRequestPtr& request, float progress) override;

 private:
  /// The public API lives as long as the framework's controller, which is the whole run.
  events::EventsPublicApiLevels& _apiLevels;
};

/// Event links, refused until the framework is enabled and initialised.
class EventsCoreDeeplinkController final : public IDeeplinkController {
 public:
  explicit EventsCoreDeeplinkController(events::EventsPublicApiEvents& apiEvents) : _apiEvents(apiEvents) {}

  bool TryOpenDeeplink(const std::string& deeplink) override;

 private:
  events::EventsPublicApiEvents& _apiEvents;
};

/// The event types' reminders as the shell's notifications.
class EventsCoreNotificationAdapter final : public ILocalNotificationProvider {
 public:
  explicit EventsCoreNotificationAdapter(events::EventsPublicApiEvents& source) : _source(source) {}

  std::vector<LocalNotificationData> GetNotifications() override;

 private:
  events::EventsPublicApiEvents& _source;
};

}  // namespace tessaly::shell
