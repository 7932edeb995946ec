#pragma once

#include <cstdint>
#include <string>

#include "base/enum_names.h"

namespace tessaly::events {

enum class EventsRewardType { Hints = 1, Coins = 2, Custom = 3 };
TESSALY_ENUM_NAMES(EventsRewardType, Hints, Coins, Custom)

/// One in-game reward handed to the host.
struct EventsReward {
  EventsRewardType RewardType = EventsRewardType::Hints;
  std::uint32_t Amount = 0;
  /// Whatever the event type and the host agree on.
  std::string SpecificData;
};

}  // namespace tessaly::events
