/*
 * Keeps a span as one signed 64-bit count of ticks, from which the clock parts are computed on
 * demand. The factories that take a `double` go through `FromUnits`, which rounds and clamps,
 * while `FromTicks` stores its number as it is. Sums and differences end in `operator+` and the
 * unary minus, where overflow is caught.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

namespace tessaly::base {

/// A signed length of time in ticks of 100 ns. Its arithmetic saturates, so a wild number from a server cannot wrap.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan Zero() { return {}; }
  static constexpr TimeSpan MinValue() { return FromTicks(std::numeric_limits<std::int64_t>::min()); }
  static constexpr TimeSpan MaxValue() { return FromTicks(std::numeric_limits<std::int64_t>::max()); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return _ticks; }

  /// The parts as a clock shows them: 26 hours are 1 day and 2 hours. All carry the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  // Division and remainder both truncate toward zero, so the parts of a negative span are negative
  // or zero: -90 minutes are -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }

  /// "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;

  constexpr TimeSpan operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of the left one
    // tells which limit was passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) return _ticks < 0 ? MinValue() : MaxValue();
    return TimeSpan(sum);
  }
  // The lowest value has no positive counterpart in 64 bits, and negating it would be undefined,
  // so it maps to `MaxValue()`.
  constexpr TimeSpan operator-() const { return *this == MinValue() ? MaxValue() : TimeSpan(-_ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Compares the ticks; defaulting it also supplies `==`.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

  // Turns a count of units into ticks, rounding halves away from zero. `FromMilliseconds(0.00016)`
  // is 1.6 ticks, and adding 0.5 before the cast truncates gives 2; -1.6 likewise becomes -2.
  static constexpr TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    const long double ticks = static_cast<long double>(count) * ticksPerUnit;
    // Only NaN differs from itself. It becomes a zero span, as it would pass both limit checks
    // below and have no defined conversion to an integer.
    if (ticks != ticks) return {};
    // The limits are checked before the cast, because converting a floating-point value outside
    // the integer's range is undefined. Infinities end here as well.
    if (ticks >= MaxValue()._ticks) return MaxValue();
    if (ticks <= MinValue()._ticks) return MinValue();
    return TimeSpan(static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5L : 0.5L)));
  }

  std::int64_t _ticks = 0;
};

}  // namespace tessaly::base
