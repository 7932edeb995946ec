#pragma once

#include <cstdint>

#include "base/enum_names.h"

// When an event's time is up, and how long it may linger after that. Times are local wall-clock seconds since 1970
// as the event saves them; 0 is not set. The caller reads the clock.

namespace tessaly::preparation_event {

enum class FinishEventStrategyType { Dummy = 0, ByTimeAndWin = 1, ByTime = 2, Vip = 3 };
TESSALY_ENUM_NAMES(FinishEventStrategyType, Dummy, ByTimeAndWin, ByTime, Vip)

/// A finished event disappears by itself this long after its finish time.
inline constexpr std::uint32_t kAutoFinishDelaySec = 2880 * 60;

constexpr bool IsFinishedByTime(std::uint32_t finishTime, std::uint32_t now) {
  return finishTime != 0 && finishTime <= now;
}

/// The extra seconds a strategy adds to the auto-finish: a VIP event's finish time already holds its extra time.
constexpr std::uint32_t AutoFinishExtraSec(FinishEventStrategyType type, bool isVip, std::uint32_t vipExtraTime) {
  switch (type) {
    case FinishEventStrategyType::Dummy:
      return vipExtraTime;
    case FinishEventStrategyType::Vip:
      return isVip ? 0 : vipExtraTime;
    default:
      return 0;
  }
}

/// 0 while the event has not started. Wider than the saved times, so that it cannot wrap.
constexpr std::uint64_t AutoFinishTime(std::uint32_t finishTime, std::uint32_t extraSec) {
  return finishTime == 0 ? 0 : std::uint64_t{finishTime} + kAutoFinishDelaySec + extraSec;
}

constexpr bool IsAutoFinishedByTime(std::uint32_t finishTime, std::uint32_t extraSec, std::uint32_t now) {
  return finishTime != 0 && AutoFinishTime(finishTime, extraSec) < now;
}

}  // namespace tessaly::preparation_event
