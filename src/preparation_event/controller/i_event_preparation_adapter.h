#pragma once

#include <cstdint>

namespace tessaly::preparation_event {

/// The host's side of the event type.
class IEventPreparationAdapter {
 public:
  virtual ~IEventPreparationAdapter() = default;

  /// Whether the host offers VIP mode; without it every VIP balance is refused.
  virtual bool SupportsVipMode() const = 0;
  /// The extra time of a VIP event has run out.
  virtual void OnVipModeExtraTimeIsOver(std::uint32_t eventId) = 0;
};

}  // namespace tessaly::preparation_event
