/*
 * Checks the forms in which daily records are written and read back: month keys, raw dates and the
 * JSON of a month record. The tests call the conversions directly, without a controller or a
 * store, and pay most attention to input that must be refused and to values that mark a missing
 * day.
 */
#include <gtest/gtest.h>

#include "core/json/json_provider.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/data/daily_records.h"
#include "support/base/time_zone.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

TEST(DailyDatesTest, MonthKeysAreWrittenWithoutPaddingAndReadStrictly) {
  // The day and the hour are dropped, so any moment of a month gives the same key.
  EXPECT_EQ(DailyChallengeUtils::ToDateStringBackend(DateTime(2024, 3, 17, 9)), "3_2024");
  EXPECT_EQ(DailyChallengeUtils::ToDateStringBackend(DateTime(2023, 12, 1)), "12_2023");

  DateTime date(2000, 1, 1);
  // A padded month is accepted on reading, though keys are written without padding.
  EXPECT_TRUE(DailyChallengeUtils::FromDateStringBackend("03_2024", date));
  EXPECT_EQ(date, DateTime(2024, 3, 1));
  for (const char* bad : {"2024_3", "3-2024", "", "3_2024_1", "13_2024", "0_2024", "3_10000", "x_2024"}) {
    EXPECT_FALSE(DailyChallengeUtils::FromDateStringBackend(bad, date)) << bad;
    // A failed read resets the output to the default date instead of leaving the earlier one in
    // it.
    EXPECT_EQ(date, DateTime()) << bad;
  }
  EXPECT_EQ(DailyChallengeUtils::ToDateTimeStringNormalized("2024-03-01T10:20:30Z"), "2024-03-01T10_20_30Z");
}

TEST(DailyDatesTest, MonthDifferenceIgnoresDays) {
  // The first date less the second, by year and month: 12 * (2024 - 2023) + (1 - 12) = 1.
  EXPECT_EQ(DailyChallengeTimeManager::MonthDifference(DateTime(2024, 1, 31), DateTime(2023, 12, 1)), 1);
  EXPECT_EQ(DailyChallengeTimeManager::MonthDifference(DateTime(2023, 12, 1), DateTime(2024, 1, 31)), -1);
}

TEST(DailyDatesTest, RawDatesKeepTheInstantOfALocalTime) {
  const DateTime local = DateTime(2024, 5, 31, 14, 0, 0, base::DateTimeKind::Local);
  const auto back = FromRawDate(ToRawDate(local));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToLocalTime(), local);
  EXPECT_EQ(FromRawDate(ToRawDate(DateTime(2024, 2, 29)))->Ticks(), DateTime(2024, 2, 29).Ticks());
  EXPECT_FALSE(FromRawDate("not a number"));
}

TEST(DailyDatesTest, ALocalRawDateReadInAnotherZoneIsTheSameInstant) {
  test::UseTimeZone(test::kCentralEuropeanZone);
  const DateTime written = DateTime(2024, 5, 31, 14, 0, 0, base::DateTimeKind::Local);
  const std::string raw = ToRawDate(written);
  // Taken before the zone changes, because the instant of a local time depends on the zone in
  // force.
  const std::int64_t instant = written.ToUnixSeconds();
  test::UseTimeZone(test::kUtcZone);
  const DateTime read = FromRawDate(raw)->ToLocalTime();
  // 14:00 in Central European summer time is two hours ahead of UTC, hence 12:00.
  EXPECT_EQ(read.ToString("yyyy-MM-dd HH:mm"), "2024-05-31 12:00");
  EXPECT_EQ(read.ToUnixSeconds(), instant);
}

TEST(MonthRecordTest, DaysOutsideTheMonthReadMinusOneAndTakeNothing) {
  DailyChallengeMonthData month("2_2024", 29);
  month.Set(0, 1);
  month.Set(30, 1);
  // Days count from 1 to 29 here; -1 means no such day, while an existing unsolved day reads 0.
  EXPECT_EQ(month.Get(0), -1);
  EXPECT_EQ(month.Get(30), -1);
  EXPECT_EQ(month.Get(29), 0);
  EXPECT_EQ(month.GetDateFromKey(), DateTime(2024, 2, 1));
  EXPECT_EQ(month.GetDateAsArray(), (std::array<int, 2>{2, 2024}));
}

TEST(MonthRecordTest, StoredTextCarriesCountAndAMissingDayArrayReadsAsMinusOne) {
  core::DotNetJsonProvider json;
  DailyChallengeMonthData month("2_2024", 29);
  month.Set(3, 0.5f);
  const std::string text = json.ToJson(month);
  EXPECT_NE(text.find("\"Key\":\"2_2024\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"Count\":29"), std::string::npos) << text;
  // Day 3 is the third element, so the array starts at day 1.
  EXPECT_NE(text.find("\"_days\":[0.0,0.0,0.5,"), std::string::npos) << text;

  const auto read = json.FromJson<DailyChallengeMonthData>(
      R"({"Key":"2_2024","IsAwardReceived":false,"IsCompletedMonth":true,"_days":null,"Count":29})");
  ASSERT_TRUE(read);
  // The count comes from the day array and not from the stored "Count", so a null array gives -1
  // despite the 29 in the text.
  EXPECT_EQ(read->Count(), -1);
  EXPECT_EQ(read->Get(1), -1);
  EXPECT_TRUE(read->IsCompletedMonth);
}

}  // namespace
}  // namespace tessaly::daily_challenge
