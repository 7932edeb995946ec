#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/enum_names.h"

// The local reminders of the running events: at most one a calendar day, the lower priority value winning the day.
// Times are local wall-clock seconds since 1970, so a day starts at a multiple of 86,400.

namespace tessaly::preparation_event {

enum class ReminderPriority : std::uint8_t { Start = 0, DayLast = 1, Day2 = 2, DayUntil3 = 3, DayUntil5 = 4 };
TESSALY_ENUM_NAMES(ReminderPriority, Start, DayLast, Day2, DayUntil3, DayUntil5)

/// The id and text keys of a reminder, as the texts and the host know them.
struct ReminderTexts {
  std::string_view notificationId;
  std::string_view titleKey;
  std::string_view bodyKey;
};
const ReminderTexts& TextsOf(ReminderPriority priority);

struct ReminderEvent {
  std::uint32_t eventId = 0;
  std::uint32_t startTime = 0;
  std::uint32_t finishTime = 0;
  bool isEventScreenShown = false;
};

struct PlannedReminder {
  ReminderPriority priority = ReminderPriority::Start;
  std::uint32_t eventId = 0;
  std::uint32_t timeUnixSec = 0;
};

/// Per event in order: the start reminder (an hour from now, between 08:30 and 20:58, on the start day only), then
/// 17:58 on the last day, the second day, and the days with 3 and 5 days left.
std::vector<PlannedReminder> PlanReminders(const std::vector<ReminderEvent>& events, std::uint32_t now);

}  // namespace tessaly::preparation_event
