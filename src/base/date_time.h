#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace tessaly::base {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A Gregorian date and time in the years 1 to 9999, counted in ticks of 100 ns. Comparison and subtraction look at the
/// ticks alone, whatever the kinds. Whatever would leave the range throws `ArgumentOutOfRangeError`, unless it says
/// otherwise. The present moment comes from the engine's wall clock.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  /// Nothing when the parts do not form a date.
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }
  static DateTime UnixEpoch();
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  std::int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  /// The same clock reading under another kind; nothing is converted.
  DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;
  base::DayOfWeek DayOfWeek() const;
  /// Midnight of the same day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

  DateTime Add(TimeSpan span) const;
  std::optional<DateTime> TryAdd(TimeSpan span) const;
  /// Stops at the first or last date instead of throwing.
  DateTime AddSaturating(TimeSpan span) const;
  DateTime AddTicks(std::int64_t count) const { return Add(TimeSpan::FromTicks(count)); }
  DateTime AddMilliseconds(double count) const { return Add(TimeSpan::FromMilliseconds(count)); }
  DateTime AddSeconds(double count) const { return Add(TimeSpan::FromSeconds(count)); }
  DateTime AddDays(double count) const { return Add(TimeSpan::FromDays(count)); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;
  DateTime AddYears(int count) const;

  /// Conversions in the process's time zone. An unspecified value is taken to be of the other kind. They saturate.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// The packed form: the kind in the top two bits and the ticks below them, for a local value its UTC ticks.
  std::int64_t ToBinary() const;
  static DateTime FromBinary(std::int64_t packed);

  /// Time since 1970, rounded down. A local value is converted first; an unspecified one is taken as UTC.
  std::int64_t ToUnixSeconds() const;
  std::int64_t ToUnixMilliseconds() const;
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

  /// Ticks since 1601. A local value is converted first; an unspecified one is taken as UTC.
  std::int64_t ToFileTimeUtc() const;
  static DateTime FromFileTimeUtc(std::int64_t fileTime);

  /// Reads ISO 8601: "2024-03-05", optionally followed by "T" or a blank and "14:07[:09[.75]]", and then by "Z" or an
  /// offset. With a zone the result is converted to UTC, without one it is unspecified.
  static std::optional<DateTime> Parse(std::string_view text);

  /// Reads exactly the numeric fields of a `ToString` pattern. A "Z" in the pattern gives the kind UTC.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  /// Writes by a pattern of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f to fffffff and tt, with
  /// English names. Any other character, text in single quotes and a character after a backslash stand for themselves.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace tessaly::base
