#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/framework/types/event_type_features.h"

namespace tessaly::preparation_event {

class PreparationEvent;

/// The reminders of the running events, planned when the host asks for them; the host schedules them.
class PreparationEventFeatureNotifications final : public events::IEventTypeFeatureNotifications {
 public:
  /// The event's text of a key, unshaped and without the general texts; none when missing.
  using Translate = std::function<std::optional<std::string>(std::string_view key, std::uint32_t eventId)>;

  PreparationEventFeatureNotifications(std::function<std::vector<std::shared_ptr<PreparationEvent>>()> events,
                                       Translate translate)
      : _events(std::move(events)), _translate(std::move(translate)) {}

  /// Empty without live events; only events that run, have their content and are not won get reminders.
  std::vector<events::EventNotificationData> GetNotifications() override;

 private:
  std::function<std::vector<std::shared_ptr<PreparationEvent>>()> _events;
  Translate _translate;
};

}  // namespace tessaly::preparation_event
