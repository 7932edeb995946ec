/*
 * Pins down the calendar, the limits, the conversion between local time and UTC, the stored
 * numbers and the parsing of DateTime. The tests that depend on local time first choose the
 * Central European zone, which is one hour ahead of UTC in winter and two in summer, so that they
 * give the same result on any machine.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <tuple>

#include "base/errors.h"
#include "support/base/time_zone.h"

namespace tessaly::base {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay(2024, 2, 29, 14, 7, 9);
  EXPECT_EQ(leapDay.ToString("dddd d MMM yy, h:mm:ss tt 'day'"), "Thursday 29 Feb 24, 2:07:09 PM day");
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  // A day that the target month lacks becomes that month's last; November has a 29th, so the next
  // check keeps the day.
  EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 14, 7, 9));
  EXPECT_EQ(leapDay.AddMonths(-3).Date(), DateTime(2023, 11, 29));
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  // 2100 divides by 100 but not by 400, so it is no leap year.
  EXPECT_FALSE(DateTime::TryCreate(2100, 2, 29));
  EXPECT_EQ((DateTime(2024, 2, 28) - leapDay).ToString(), "-1.14:07:09");
}

TEST(DateTime, NeverWrapsAtItsLimits) {
  const DateTime date(2024, 1, 1);
  EXPECT_THROW(date.AddSeconds(1e300), ArgumentOutOfRangeError);
  EXPECT_THROW(date.AddMonths(INT32_MIN), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::FromFileTimeUtc(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(DateTime::FromBinary(INT64_MAX), ArgumentOutOfRangeError);
  EXPECT_FALSE(date.TryAdd(TimeSpan::MinValue()));
  // The sum of the spans is itself past the maximum. Had it wrapped to a negative span, the date
  // would end at the other limit.
  EXPECT_EQ(date.AddSaturating(TimeSpan::MaxValue() + TimeSpan::FromDays(1)), DateTime::MaxValue());
}

TEST(DateTime, ConvertsAcrossChangesOfTheClocks) {
  test::UseTimeZone(test::kCentralEuropeanZone);
  EXPECT_EQ(DateTime(2024, 7, 1, 12).ToLocalTime(), DateTime(2024, 7, 1, 14));
  // Clocks jump from 2:00 to 3:00 that night: 1:30 is still one hour ahead of UTC, 3:30 already
  // two.
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30));
  EXPECT_EQ(DateTime(2024, 3, 31, 3, 30).ToUniversalTime(), DateTime(2024, 3, 31, 1, 30));
  // 2:30 comes twice that night and is taken as the second one, in winter time; the first would be
  // 0:30 UTC.
  EXPECT_EQ(DateTime(2024, 10, 27, 2, 30).ToUniversalTime(), DateTime(2024, 10, 27, 1, 30));
  // An hour earlier would lie before the first date, so the value stays at the limit.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
  // The same rules in the years that a player may meet, past the 32-bit seconds of 2038 too.
  for (const auto& [year, spring, autumn] : {std::tuple{2038, 28, 31}, {2060, 28, 31}, {2099, 29, 25}}) {
    SCOPED_TRACE(year);
    EXPECT_EQ(DateTime(year, 7, 1, 12).ToLocalTime(), DateTime(year, 7, 1, 14));
    EXPECT_EQ(DateTime(year, 3, spring, 1, 30).ToUniversalTime(), DateTime(year, 3, spring, 0, 30));
    EXPECT_EQ(DateTime(year, 3, spring, 3, 30).ToUniversalTime(), DateTime(year, 3, spring, 1, 30));
    EXPECT_EQ(DateTime(year, 10, autumn, 2, 30).ToUniversalTime(), DateTime(year, 10, autumn, 1, 30));
  }
  EXPECT_EQ(DateTime(2060, 2, 29, 23, 30).ToLocalTime(), DateTime(2060, 3, 1, 0, 30));
}

TEST(DateTime, HasStableStoredForms) {
  test::UseTimeZone(test::kCentralEuropeanZone);
  EXPECT_EQ(DateTime::UnixEpoch().ToFileTimeUtc(), 116444736000000000);
  // The two highest bits carry the kind: bit 62 marks UTC, bit 63 local time.
  EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 621355968000000000 | 1LL << 62);
  const DateTime local(1970, 1, 1, 1, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(local.ToUnixSeconds(), 0);
  // The ticks are those of the UTC instant, not of the local 1:00, so the number does not depend
  // on the zone.
  EXPECT_EQ(local.ToBinary(), 621355968000000000 | INT64_MIN);
  // The second value's UTC instant would lie before the first tick, and it must still survive the
  // round trip.
  for (const DateTime value : {local, DateTime(0, DateTimeKind::Local), DateTime::UnixEpoch(), DateTime::MaxValue()}) {
    EXPECT_EQ(DateTime::FromBinary(value.ToBinary()), value);
    EXPECT_EQ(DateTime::FromBinary(value.ToBinary()).Kind(), value.Kind());
  }
}

TEST(DateTime, ParsesOnlyWellFormedText) {
  EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime(2024, 3, 5));
  // An offset of -02:30 is behind UTC, so 14:07 becomes 16:37.
  EXPECT_EQ(DateTime::Parse("2024-03-05T14:07:09.75-02:30"), DateTime(2024, 3, 5, 16, 37, 9).AddMilliseconds(750));
  EXPECT_EQ(DateTime::Parse("2024-03-05 14:07Z")->Kind(), DateTimeKind::Utc);
  // The last text is well formed, but its UTC time would fall before year 1.
  for (const char* bad : {"", "2024-02-30", "2024-03-05T25:00", "2024-03-05x", "0001-01-01T00:00+01:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
  const char* pattern = "yyyy-MM-ddTHH:mm:ssZ";
  EXPECT_EQ(DateTime::ParseExact("2024-03-05T14:07:09Z", pattern), DateTime(2024, 3, 5, 14, 7, 9));
  for (const char* bad : {"2024-3-05T14:07:09Z", "2024-03-05T14:07:09", "2024-03-05T14:07:09Z "}) {
    EXPECT_FALSE(DateTime::ParseExact(bad, pattern)) << bad;
  }
}

}  // namespace
}  // namespace tessaly::base
