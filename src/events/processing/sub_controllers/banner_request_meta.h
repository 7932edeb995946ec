#pragma once

#include <cstdint>

#include "base/event.h"
#include "base/ref.h"

namespace tessaly::events {

class EventBannerBase;

/// A main-menu banner that an event type wants shown.
struct BannerRequestMeta {
  std::uint32_t EventType = 0;
  std::uint32_t EventId = 0;
  /// The event's banner view template.
  base::Ref<EventBannerBase> View;
  /// Unix seconds.
  std::uint32_t StartDate = 0;
};

/// (eventType, eventId, startDate, view).
using BannerShowRequestEvent = base::Event<std::uint32_t, std::uint32_t, std::uint32_t, base::Ref<EventBannerBase>>;
/// (eventType, eventId).
using BannerHideRequestEvent = base::Event<std::uint32_t, std::uint32_t>;

}  // namespace tessaly::events
