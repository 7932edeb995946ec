#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "events/framework/types/event_type_features.h"

namespace tessaly::preparation_event {

class PreparationEvent;

/// Opens an event's screen from a link with the target "preparation" and an optional "eventid".
class SubControllerDeepLink final : public events::IEventTypeFeatureDeeplink {
 public:
  /// `open` opens the event screen of an id for a reminder, and says whether it did.
  SubControllerDeepLink(std::function<std::vector<std::shared_ptr<PreparationEvent>>()> events,
                        std::function<bool(std::uint32_t eventId)> open)
      : _events(std::move(events)), _open(std::move(open)) {}

  bool TryOpenByDeeplink(const events::EventDeeplink& deeplink) override;

 private:
  /// Only a live event before its finish time opens.
  bool TryOpen(const std::shared_ptr<PreparationEvent>& event);

  std::function<std::vector<std::shared_ptr<PreparationEvent>>()> _events;
  std::function<bool(std::uint32_t)> _open;
};

}  // namespace tessaly::preparation_event
