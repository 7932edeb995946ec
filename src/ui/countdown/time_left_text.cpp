/*
 * Turns a span of time into the numbers and text of a countdown label. The two splitters choose
 * units by comparing whole ticks and return nothing for a negative span. Of the two label writers,
 * the one that takes the split parts picks the matching pair of unit texts and hands over to the
 * other, which sets the order for the script.
 */
#include "ui/countdown/time_left_text.h"

#include <utility>

#include "base/format.h"
#include "presentation/arabic/arabic_fixer.h"

namespace tessaly::ui {

namespace {
constexpr std::int64_t kTicksPerMinute = base::TimeSpan::FromMinutes(1).Ticks();
constexpr std::int64_t kTicksPerHour = base::TimeSpan::FromHours(1).Ticks();
constexpr std::int64_t kTicksPerDay = base::TimeSpan::FromDays(1).Ticks();
}  // namespace

std::optional<TwoUnitTimeLeft> SplitTimeLeft(base::TimeSpan left) {
  if (left < base::TimeSpan::Zero()) return std::nullopt;
  // Ticks rather than total minutes in floating point: a day of ticks is exactly 1440 minutes.
  if (left.Ticks() >= kTicksPerDay) return TwoUnitTimeLeft{TimeLeftPeriod::Days, left.Days(), left.Hours()};
  if (left.Ticks() >= kTicksPerHour) return TwoUnitTimeLeft{TimeLeftPeriod::Hours, left.Hours(), left.Minutes()};
  // A span of zero lands here too and gives 0 minutes and 0 seconds, not an empty result.
  return TwoUnitTimeLeft{TimeLeftPeriod::Minutes, left.Minutes(), left.Seconds()};
}

std::optional<SingleUnitTimeLeft> SplitTimeLeftSingle(base::TimeSpan left, ExactHour exactHour) {
  if (left < base::TimeSpan::Zero()) return std::nullopt;
  const std::int64_t ticks = left.Ticks();
  // At exactly 60 minutes `InHours` gives 1 hour and `InMinutes` gives 60 minutes; one tick more
  // gives 1 hour in both.
  const bool inHours = exactHour == ExactHour::InHours ? ticks >= kTicksPerHour : ticks > kTicksPerHour;
  // Hours are not wrapped at a day: 25 hours 30 minutes gives 25.
  if (inHours) return SingleUnitTimeLeft{SingleUnitPeriod::Hours, static_cast<int>(ticks / kTicksPerHour)};
  if (ticks >= kTicksPerMinute)
    return SingleUnitTimeLeft{SingleUnitPeriod::Minutes, static_cast<int>(ticks / kTicksPerMinute)};
  return SingleUnitTimeLeft{SingleUnitPeriod::Seconds, static_cast<int>(left.TotalSeconds())};
}

std::string WriteTimeNumber(int value, TimeLeftScript script, std::string_view style) {
  std::string plain =
      style.empty() ? base::Format("{0}", value) : base::Format("{0:" + std::string(style) + "}", value);
  // Both flags are needed, so `hinduDigits` has no effect in a left-to-right script.
  if (!script.rightToLeft || !script.hinduDigits) return plain;
  return presentation::ArabicFixer::Fix(plain, /*showTashkeel=*/false, /*useHinduNumbers=*/true);
}

std::string WriteTwoUnits(int big, std::string_view bigUnit, int small, std::string_view smallUnit,
                          TimeLeftScript script) {
  if (!script.rightToLeft) return base::Format("{0}{1} {2:00}{3}", big, bigUnit, small, smallUnit);
  // Only the numbers go through `WriteTimeNumber`; the unit texts come already shaped and must not
  // be shaped twice.
  return std::string(smallUnit) + WriteTimeNumber(small, script, "00") + " " + std::string(bigUnit) +
         WriteTimeNumber(big, script);
}

std::string WriteTwoUnits(const TwoUnitTimeLeft& parts, const TimeLeftUnits& units, TimeLeftScript script) {
  using enum TimeLeftPeriod;
  // These are views, so the texts behind `units` must live until the label is built.
  const auto [bigUnit, smallUnit] = parts.period == Days    ? std::pair(units.days, units.hours)
                                    : parts.period == Hours ? std::pair(units.hours, units.minutes)
                                                            : std::pair(units.minutes, units.seconds);
  return WriteTwoUnits(parts.big, bigUnit, parts.small, smallUnit, script);
}

}  // namespace tessaly::ui
