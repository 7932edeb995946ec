/*
 * Does the calendar, time zone and packing arithmetic behind `DateTime`. Everything rests on one
 * tick count from the start of year 1: calendar parts go through `std::chrono`, and zone offsets
 * come from `localtime_r`. The tick constructor checks the range, so arithmetic builds its result
 * through it and either throws there or clamps first. A conversion to UTC has to work out which
 * offset a local reading was made under, whereas the way back can look the offset up directly.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/errors.h"
#include "base/format.h"

namespace tessaly::base {
namespace {

constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBefore1970 * TimeSpan::kTicksPerDay;
constexpr std::int64_t kFileTimeEpochTicks = 584'388 * TimeSpan::kTicksPerDay;
constexpr int kKindShift = 62;
// 2^62 exceeds `kMaxTicks`, so valid ticks leave the top two bits free for the kind.
constexpr std::int64_t kPackedTicksLimit = std::int64_t{1} << kKindShift;
constexpr TimeSpan kOneDay = TimeSpan::FromDays(1);

[[noreturn]] void ThrowOutOfRange() {
  throw ArgumentOutOfRangeError("the date is outside the supported range");
}

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
  // Ticks are never negative, so the division rounds down to whole days.
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

TimeSpan ZoneOffsetAt(DateTime utc) {
  // Relabelling as UTC makes `ToUnixSeconds` take the ticks as they are; a local value would lead
  // back here without end.
  const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return TimeSpan::FromSeconds(static_cast<double>(parts.tm_gmtoff));
}

// Around a change of the clocks a reading can occur twice or not at all. Both take the smaller offset, standard time.
TimeSpan ZoneOffsetOfReading(DateTime local) {
  // A day to either side of a nearby change, these are the offsets before and after it; otherwise
  // they are equal.
  const TimeSpan before = ZoneOffsetAt(local.AddSaturating(-kOneDay));
  const TimeSpan after = ZoneOffsetAt(local.AddSaturating(kOneDay));
  const auto [standard, summer] = std::minmax(before, after);
  // With clocks going from +1 h to +2 h at 01:00 UTC, 15:00 that day fits only +2 h, while the
  // skipped 02:30 fits neither and becomes 01:30 UTC.
  const auto fits = [&](TimeSpan offset) { return ZoneOffsetAt(local.AddSaturating(-offset)) == offset; };
  return !fits(standard) && fits(summer) ? summer : standard;
}

std::int64_t UtcTicks(DateTime value) {
  return (value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value).Ticks();
}

DateTime FromUnixUnits(std::int64_t count, std::int64_t ticksPerUnit) {
  std::int64_t ticks = 0;
  // A wrapped product could pass for a valid date.
  if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) ThrowOutOfRange();
  return DateTime::UnixEpoch().AddTicks(ticks);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const auto value = TryCreate(year, month, day, hour, minute, second, kind);
  if (!value) {
    throw ArgumentOutOfRangeError(
        Format("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00} is not a date", year, month, day, hour, minute, second));
  }
  *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
  // The month is checked first because `DaysInMonth` throws on a bad one.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return {};
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  const std::int64_t days = date.time_since_epoch().count() + kDaysBefore1970;
  return DateTime((((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond, kind);
}

DateTime DateTime::UnixEpoch() {
  return DateTime(kUnixEpochTicks, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) ThrowOutOfRange();
  return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

base::DayOfWeek DateTime::DayOfWeek() const {
  // The first day of year 1 was a Monday.
  return static_cast<base::DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
  return DateTime((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
  // If clamping cut the sum short, the difference no longer equals `span`.
  const DateTime result = AddSaturating(span);
  return result - *this == span ? std::optional(result) : std::nullopt;
}

DateTime DateTime::AddSaturating(TimeSpan span) const {
  return DateTime(std::clamp<std::int64_t>((TimeSpan::FromTicks(_ticks) + span).Ticks(), 0, kMaxTicks), _kind);
}

DateTime DateTime::AddMonths(int count) const {
  // Counts months from zero: 31 January 2024 plus 1 gives remainder 1, February, whose 29 days cap
  // the day.
  const std::int64_t months = std::int64_t{Year()} * 12 + Month() - 1 + count;
  const int year = static_cast<int>(months / 12);
  const int month = static_cast<int>(months % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
  // Ten thousand years leave the range from any date, so the clamp changes no outcome and keeps
  // the product within `int`.
  return AddMonths(std::clamp(count, -10'000, 10'000) * 12);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return AddSaturating(ZoneOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  return AddSaturating(-ZoneOffsetOfReading(*this)).WithKind(DateTimeKind::Utc);
}

// East of Greenwich the earliest local dates lie before tick 0 in UTC. Their ticks wrap around within the 62 bits.
std::int64_t DateTime::ToBinary() const {
  const std::int64_t ticks = _kind == DateTimeKind::Local ? _ticks - ZoneOffsetOfReading(*this).Ticks() : _ticks;
  return (ticks & (kPackedTicksLimit - 1)) | (static_cast<std::int64_t>(_kind) << kKindShift);
}

DateTime DateTime::FromBinary(std::int64_t packed) {
  std::int64_t ticks = packed & (kPackedTicksLimit - 1);
  // The kind `Local` sets the sign bit, so a non-negative value is unspecified or UTC.
  if (packed >= 0) return DateTime(ticks, static_cast<DateTimeKind>(packed >> kKindShift));
  // At +2 h, local tick 0 was packed as 2^62 - 72,000,000,000; this restores the negative count.
  if (ticks > kPackedTicksLimit - kOneDay.Ticks()) ticks -= kPackedTicksLimit;
  // West of Greenwich the last local dates pass `kMaxTicks` in UTC, by less than a day.
  if (ticks > kMaxTicks + kOneDay.Ticks()) ThrowOutOfRange();
  const TimeSpan utc = TimeSpan::FromTicks(ticks);
  const DateTime origin(0, DateTimeKind::Local);
  // The inner clamping serves only to look up the offset, which is then added to the unclamped
  // ticks, so a date at either end is not shifted.
  return origin.AddSaturating(utc + ZoneOffsetAt(origin.AddSaturating(utc)));
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Dividing before subtracting rounds down before 1970 too: half a second earlier gives -1, not
  // 0.
  return UtcTicks(*this) / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  return UtcTicks(*this) / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  return FromUnixUnits(seconds, TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  return FromUnixUnits(milliseconds, TimeSpan::kTicksPerMillisecond);
}

std::int64_t DateTime::ToFileTimeUtc() const {
  const std::int64_t fileTime = UtcTicks(*this) - kFileTimeEpochTicks;
  if (fileTime < 0) ThrowOutOfRange();
  return fileTime;
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
  if (fileTime < 0) ThrowOutOfRange();
  return DateTime(kFileTimeEpochTicks, DateTimeKind::Utc).AddTicks(fileTime);
}

}  // namespace tessaly::base
