#pragma once

#include <string_view>

namespace tessaly::preparation_event {

/// The unit texts of the event's countdowns, on its banner and its widgets.
inline constexpr std::string_view kTimerDaysKey = "um_holiday_timer_d";
inline constexpr std::string_view kTimerHoursKey = "um_holiday_timer_h";
inline constexpr std::string_view kTimerMinutesKey = "um_holiday_timer_m";
inline constexpr std::string_view kTimerSecondsKey = "um_holiday_timer_s";

}  // namespace tessaly::preparation_event
