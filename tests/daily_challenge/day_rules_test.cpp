/*
 * Checks the rules that work on a month's stored days: where a new record starts, what a progress
 * report changes, when a month is complete, how many days are open and what the calendar shows.
 * Small helpers build month records and settings, and nearly every test walks a table of cases
 * with "today" passed in, so that no result depends on the real clock. The rules take plain
 * values, which lets a case set up a damaged record or a clock set back directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/json/json_provider.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/data/day_rules.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

/// A month's record whose days 1 to `solved` are solved and the rest fresh.
DailyChallengeMonthData Month(int year, int month, int solved = 0) {
  // The key has the form 5_2024 and the record gets one value for each day of its month.
  // IsCompletedMonth is not touched here even when all days are solved, so a test that needs the
  // flag sets it itself.
  DailyChallengeMonthData record(DailyChallengeUtils::ToDateStringBackend(DateTime(year, month, 1)),
                                 DateTime::DaysInMonth(year, month));
  for (int day = 1; day <= solved; ++day) record.Set(day, 1);
  return record;
}

// Records are filed under their own key, so two records of the same month would leave only the
// later one.
StoredMonths Months(std::initializer_list<DailyChallengeMonthData> records) {
  StoredMonths months;
  for (const DailyChallengeMonthData& record : records) months[record.Key] = record;
  return months;
}

// A key holds only month and year, so comparing keys leaves the day and the time out of the
// comparison.
std::vector<std::string> Keys(const std::vector<DateTime>& months) {
  std::vector<std::string> keys;
  for (const DateTime month : months) keys.push_back(DailyChallengeUtils::ToDateStringBackend(month));
  return keys;
}

/// Sets fields of `settings` from a JSON object, as the asset would.
void Configure(DailyChallengeSettings& settings, std::string_view json) {
  base::ReadContext context;
  base::FromValue(core::DotNetJsonProvider().Read(json), settings, context);
}

TEST(DayRules, ANewRecordsFirstMonthComesFromTheSettingsAndNeverLiesAfterToday) {
  // The time of day matters in the expected values. Counting months back keeps 14:00, as 17 months
  // before May 2024 give 31 December 2022 at 14:00, while a fixed date starts at midnight. A fixed
  // date after today becomes today's date, and month 13 gives the same date as no fixed date at
  // all.
  const DateTime now(2024, 5, 31, 14);
  const struct {
    const char* settings;
    DateTime firstMonth;
  } cases[] = {
      {"{}", DateTime(2024, 2, 29, 14)},  // three months back, the 31st clipped to February's last day
      {R"({"monthBeforeInstallDate":0})", now},
      {R"({"monthBeforeInstallDate":17})", DateTime(2022, 12, 31, 14)},
      {R"({"useStaticData":true})", DateTime(2021, 1, 1)},
      {R"({"useStaticData":true,"installDateYear":2023,"installDateMonth":7})", DateTime(2023, 7, 1)},
      {R"({"useStaticData":true,"installDateYear":2025,"installDateMonth":2})", DateTime(2024, 5, 31)},
      {R"({"useStaticData":true,"installDateYear":2024,"installDateMonth":13})", DateTime(2021, 1, 1)},
  };
  for (const auto& c : cases) {
    DailyChallengeSettings settings;
    Configure(settings, c.settings);
    EXPECT_EQ(FirstMonthOfNewRecord(settings, now), c.firstMonth) << c.settings;
  }
}

TEST(DayRules, AReportIsClampedAndAFutureOrSolvedDayOrTheSameProgressTakesNothing) {
  const DateTime today(2024, 5, 31);
  const struct {
    const char* name;
    DateTime day;
    float before;
    float reported;
    ProgressReport report;
    float after;
  } cases[] = {
      {"tomorrow", DateTime(2024, 6, 1), 0, 1, ProgressReport::Refused, 0},
      {"later today counts as today", DateTime(2024, 5, 31, 23), 0, 0.5f, ProgressReport::Stored, 0.5f},
      {"below 0 is 0, as stored", DateTime(2024, 5, 3), 0, -0.2f, ProgressReport::Refused, 0},
      {"above 1 is 1", DateTime(2024, 5, 5), 0, 1.3f, ProgressReport::Stored, 1},
      {"a partial day may go down", DateTime(2024, 5, 4), 0.6f, 0.4f, ProgressReport::Stored, 0.4f},
      {"within epsilon is no change", DateTime(2024, 5, 4), 0.4f, 0.4000001f, ProgressReport::Refused, 0.4f},
      {"a solved day stays solved", DateTime(2024, 5, 5), 1, 0.2f, ProgressReport::Refused, 1},
      {"a day of an earlier month", DateTime(2024, 5, 1), 0, 1, ProgressReport::Stored, 1},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh month holding only the value it names, so no case sees
    // another's progress. A report of -0.2 is clamped to 0, equals the stored 0 and is refused;
    // 1.3 is stored as 1. The month stays open throughout because its other days are unsolved.
    DailyChallengeMonthData month = Month(c.day.Year(), c.day.Month());
    month.Set(c.day.Day(), c.before);
    EXPECT_EQ(ApplyProgress(month, c.day, c.reported, today), c.report) << c.name;
    EXPECT_FLOAT_EQ(month.Get(c.day.Day()), c.after) << c.name;
    EXPECT_FALSE(month.IsCompletedMonth) << c.name;
  }
}

TEST(DayRules, TheMonthIsCompleteWhenItsLastOpenDayIsSolvedAndEveryDayIsExactlyOne) {
  const DateTime today(2024, 5, 31);
  // April starts with 29 of its 30 days solved, so the last day alone decides: 0.5 is stored
  // without completing the month, and 1 completes it.
  DailyChallengeMonthData april = Month(2024, 4, 29);
  EXPECT_EQ(ApplyProgress(april, DateTime(2024, 4, 30), 0.5f, today), ProgressReport::Stored);
  EXPECT_FALSE(april.IsCompletedMonth);
  EXPECT_EQ(ApplyProgress(april, DateTime(2024, 4, 30), 1, today), ProgressReport::StoredAndCompletedMonth);
  EXPECT_TRUE(april.IsCompletedMonth);

  // A day solved for its own sake but not exactly 1 keeps the month open.
  DailyChallengeMonthData almost = Month(2024, 4, 29);
  almost.Set(7, 0.9999995f);
  EXPECT_TRUE(IsDayComplete(almost.Get(7)));
  EXPECT_EQ(ApplyProgress(almost, DateTime(2024, 4, 30), 1, today), ProgressReport::Stored);
  EXPECT_FALSE(almost.IsCompletedMonth);

  // A month flagged complete is not completed again.
  DailyChallengeMonthData flagged = Month(2024, 4, 29);
  flagged.IsCompletedMonth = true;
  // All 30 days are now solved, yet the answer is Stored, so a caller is told of a completed month
  // only once.
  EXPECT_EQ(ApplyProgress(flagged, DateTime(2024, 4, 30), 1, today), ProgressReport::Stored);
}

TEST(DayRules, AvailableDaysCountTodaysMonthOnlyUpToToday) {
  DailyChallengeMonthData flagged = Month(2024, 3);
  flagged.IsCompletedMonth = true;
  // This record has a valid key but an empty list of days, so counting must not assume that a
  // month holds its full number of values.
  const DailyChallengeMonthData damaged(Month(2024, 2).Key, std::vector<float>{});
  const struct {
    const char* name;
    StoredMonths months;
    DateTime today;
    int available;
  } cases[] = {
      {"no months", {}, DateTime(2024, 5, 10), 0},
      {"today open", Months({Month(2024, 5, 9)}), DateTime(2024, 5, 10), 1},
      {"today solved", Months({Month(2024, 5, 10)}), DateTime(2024, 5, 10), 0},
      {"an earlier month counts whole", Months({Month(2024, 4, 25), Month(2024, 5, 9)}), DateTime(2024, 5, 10), 6},
      {"a flagged month counts none", Months({flagged, Month(2024, 5, 10)}), DateTime(2024, 5, 10), 0},
      {"a month without days counts none", Months({damaged}), DateTime(2024, 5, 10), 0},
      {"on the 1st", Months({Month(2024, 5)}), DateTime(2024, 5, 1), 1},
  };
  // For the case of 6, April has 30 - 25 = 5 open days and May has 10 - 9 = 1 up to today. The
  // flagged March counts none although not one of its days is solved: the flag outweighs the
  // values.
  for (const auto& c : cases) EXPECT_EQ(AvailableDays(c.months, c.today), c.available) << c.name;
}

TEST(DayRules, TodaysMonthHasOpenDaysUntilEveryDayUpToTodayIsSolved) {
  // With 10 days solved on 10 May nothing is open, since the 21 later days do not count; with 8
  // solved, the 9th and 10th are open.
  const struct {
    const char* name;
    int solved;
    DateTime today;
    bool open;
  } cases[] = {
      {"the last day open", 30, DateTime(2024, 5, 31), true},
      {"all solved", 31, DateTime(2024, 5, 31), false},
      {"solved up to today, later days open", 10, DateTime(2024, 5, 10), false},
      {"one before today open", 8, DateTime(2024, 5, 10), true},
  };
  for (const auto& c : cases) EXPECT_EQ(HasOpenDaysUpToToday(Month(2024, 5, c.solved), c.today), c.open) << c.name;
}

TEST(DayRules, TheCalendarOffersTheMonthsFromTheFirstToTodaysEitherWayRound) {
  // Both end months are included and the list runs from the earlier to the later, even when today
  // lies before the first month. Day and time play no part: from 29 February to 1 February is
  // still one month.
  const struct {
    DateTime firstMonth;
    DateTime today;
    std::vector<std::string> keys;
  } cases[] = {
      {DateTime(2024, 2, 29, 14), DateTime(2024, 5, 31), {"2_2024", "3_2024", "4_2024", "5_2024"}},
      {DateTime(2024, 2, 29, 14), DateTime(2024, 4, 2), {"2_2024", "3_2024", "4_2024"}},
      {DateTime(2024, 2, 29, 14), DateTime(2024, 2, 1), {"2_2024"}},
      {DateTime(2023, 11, 15), DateTime(2024, 1, 31), {"11_2023", "12_2023", "1_2024"}},
      // The clock set back before the first month.
      {DateTime(2024, 2, 29, 14), DateTime(2023, 12, 2), {"12_2023", "1_2024", "2_2024"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Keys(CalendarMonths(c.firstMonth, c.today)), c.keys) << c.firstMonth.ToString("yyyy-MM-dd");
}

TEST(DayRules, LeadingBlanksFollowTheFirstDayOfTheWeek) {
  // The blanks are the steps from the week's first day to the weekday of the 1st, with Sunday as
  // 0, wrapped into 0 to 6. May 2024 begins on weekday 3, so a week from Thursday, 4, gives 3 - 4
  // + 7 = 6.
  const struct {
    DateTime month;
    int firstDayOfWeek;
    int blanks;
  } cases[] = {
      {DateTime(2024, 9, 1), 0, 0},   // September 2024 begins on a Sunday
      {DateTime(2024, 9, 1), 1, 6},   // a week from Monday
      {DateTime(2024, 9, 1), 6, 1},   // a week from Saturday
      {DateTime(2024, 5, 20), 0, 3},  // May 2024 begins on a Wednesday, whatever day is given
      {DateTime(2024, 5, 1), 3, 0},  {DateTime(2024, 5, 1), 4, 6},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LeadingBlanks(c.month, c.firstDayOfWeek), c.blanks)
        << c.month.ToString("yyyy-MM-dd") << " from " << c.firstDayOfWeek;
}

TEST(DayRules, AMonthIsDoneAsFarAsThePlayerCanGoWhenFlaggedOrSolvedUpToToday) {
  DailyChallengeMonthData flagged = Month(2024, 3);
  flagged.IsCompletedMonth = true;
  // Solving every day is enough only for today's month. An earlier month needs its flag, so April
  // with all 30 days solved but no flag is not done.
  const struct {
    const char* name;
    DailyChallengeMonthData stored;
    DateTime today;
    bool done;
  } cases[] = {
      {"today's month, one day short", Month(2024, 5, 2), DateTime(2024, 5, 3), false},
      {"today's month, solved up to today", Month(2024, 5, 3), DateTime(2024, 5, 3), true},
      {"an earlier month solved but not flagged", Month(2024, 4, 30), DateTime(2024, 5, 3), false},
      {"an earlier month flagged", flagged, DateTime(2024, 5, 3), true},
      {"a later month, with the clock set back", Month(2024, 6), DateTime(2024, 5, 3), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsCompletedAllAvailableDays(c.stored, c.stored.GetDateFromKey(), c.today), c.done) << c.name;
}

}  // namespace
}  // namespace tessaly::daily_challenge
