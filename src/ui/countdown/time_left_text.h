#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace tessaly::ui {

/// The two units that a time left is shown in.
enum class TimeLeftPeriod { Days, Hours, Minutes };

/// A time left as a big and a small unit: days and hours, hours and minutes, or minutes and seconds. The numbers are
/// the span's components (the hours of 1 day 5 hours are 5), so the small one is below its unit's limit.
struct TwoUnitTimeLeft {
  TimeLeftPeriod period = TimeLeftPeriod::Minutes;
  int big = 0;
  int small = 0;

  bool operator==(const TwoUnitTimeLeft&) const = default;
};

/// None for a negative span. Days from exactly 24 hours left and hours from exactly 60 minutes: since the numbers are
/// components, waiting one tick longer would show exactly 24 hours as "0h 00m" and 60 minutes as "0m 00s".
std::optional<TwoUnitTimeLeft> SplitTimeLeft(base::TimeSpan left);

/// The one unit of a time left that is shown alone, with its whole count truncated.
enum class SingleUnitPeriod { Hours, Minutes, Seconds };

struct SingleUnitTimeLeft {
  SingleUnitPeriod period = SingleUnitPeriod::Seconds;
  int value = 0;

  bool operator==(const SingleUnitTimeLeft&) const = default;
};

/// Where a single-unit countdown leaves minutes for hours.
enum class ExactHour {
  InHours,    ///< 60 minutes read 1 hour.
  InMinutes,  ///< 60 minutes read 60 minutes; hours only above that.
};

/// None for a negative span. Minutes from exactly one minute left.
std::optional<SingleUnitTimeLeft> SplitTimeLeftSingle(base::TimeSpan left, ExactHour exactHour);

/// How the language writes a time left.
struct TimeLeftScript {
  bool rightToLeft = false;
  /// Only in a right-to-left language: the numbers are shaped into Eastern Arabic digits.
  bool hinduDigits = false;
};

/// The two numbers with their unit texts, which are used as they are given (already shaped for a right-to-left
/// label). Left to right, the big unit comes first, the small number on two digits: "2d 05h". Right to left, the small
/// unit and number come first, so that the label reads them in the same order: "h05 d2".
std::string WriteTwoUnits(int big, std::string_view bigUnit, int small, std::string_view smallUnit,
                          TimeLeftScript script);

/// The unit texts of a time left, as shown.
struct TimeLeftUnits {
  std::string_view days, hours, minutes, seconds;
};

/// The time left in its two units with their texts: days and hours, hours and minutes, or minutes and seconds.
std::string WriteTwoUnits(const TwoUnitTimeLeft& parts, const TimeLeftUnits& units, TimeLeftScript script);

/// A number as the script writes it: Eastern Arabic digits where it uses them. `style` as in `base::Format`.
std::string WriteTimeNumber(int value, TimeLeftScript script, std::string_view style = "");

}  // namespace tessaly::ui
