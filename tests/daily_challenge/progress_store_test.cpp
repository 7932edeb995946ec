/*
 * Drives the controller that keeps daily progress, with a clock the tests set and a key-value
 * store held by the fixture. Reports of progress go in, and the tests check the events raised, the
 * month records and the counts taken from them. Controllers opened in one test share the same
 * Settings and Store, so opening a second one plays the part of a new run and shows what the first
 * has really written. Events are recorded from the moment a test calls Watch, so the reports that
 * merely prepare a month are made before it.
 */
#include <gtest/gtest.h>

#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "support/daily_challenge/daily_challenge_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

class ProgressStoreTest : public test::DailyChallengeTest {
 public:
  // The last day of a long month is chosen on purpose: three months back from 31 May there is no
  // 31st to land on.
  ProgressStoreTest() { SetNow("2024-05-31T14:00:00"); }

  // A new controller on every call, so nothing held in memory by an earlier one can leak into the
  // answers.
  std::shared_ptr<DailyChallengeDataController> Open() {
    return std::make_shared<DailyChallengeDataController>(Settings, Store);
  }
  /// The events of `store`, in order, as "name day".
  std::vector<std::string> Watch(DailyChallengeDataController& store) {
    store.CompletedMonth.Subscribe([this](DateTime month) { events.push_back("month " + month.ToString("MM-dd")); });
    store.LevelComplete.Subscribe([this](DateTime day, float) { events.push_back("level " + day.ToString("MM-dd")); });
    store.ProgressChanged.Subscribe([this](const DailyChallengeMonthData&, DateTime day) {
      events.push_back("progress " + day.ToString("MM-dd"));
    });
    return events;
  }

  // Filled by the handlers that Watch subscribes, so it keeps growing with later reports until a
  // test clears it.
  std::vector<std::string> events;
};

TEST_F(ProgressStoreTest, FirstStartOffersThreeMonthsBackAndWritesNothingYet) {
  auto store = Open();
  // 31 May less three months is clamped to 29 February, 2024 being a leap year, and the time of
  // day stays 14:00.
  EXPECT_EQ(store->FirstMonthData().ToString("yyyy-MM-dd HH:mm"), "2024-02-29 14:00");
  EXPECT_FALSE(Store->HasKey(DailyChallengeDataController::kDailyChallengeDataKey));
  EXPECT_FALSE(store->Data().Months);
}

TEST_F(ProgressStoreTest, ARefusedReportRaisesNothingAndMakesNoMonth) {
  // Which reports are refused is the day rules' to say; the store must stay silent on them.
  auto store = Open();
  const DateTime today(2024, 5, 31);
  store->GetProgressForMonth(today);
  // More than solved is taken as solved: 1.3 is stored as 1.0.
  store->UpdateProgressForDay(DateTime(2024, 5, 5), 1.3f);
  EXPECT_FLOAT_EQ(store->GetProgressForDay(DateTime(2024, 5, 5)), 1.0f) << "clamped";
  Watch(*store);
  // Three refusals follow: 1 June is tomorrow on the test's clock, -0.2 is below zero, and 0.2 is
  // less than the 1.0 the day already has.
  store->UpdateProgressForDay(DateTime(2024, 6, 1), 1);
  store->UpdateProgressForDay(DateTime(2024, 5, 3), -0.2f);
  store->UpdateProgressForDay(DateTime(2024, 5, 5), 0.2f);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(store->GetProgressForDay(DateTime(2024, 5, 5)), 1.0f);
  EXPECT_FALSE(store->Data().Months->contains("6_2024"));
}

TEST_F(ProgressStoreTest, SolvingTheLastOpenDayCompletesTheMonthOnce) {
  auto store = Open();
  store->GetProgressForMonth(DateTime(2024, 4, 1));
  // April has 30 days, so this leaves exactly the 30th open.
  for (int day = 1; day < 30; ++day) store->UpdateProgressForDay(DateTime(2024, 4, day), 1);
  Watch(*store);
  // Half a day still raises its level and progress events, but the month must not count as
  // complete.
  store->UpdateProgressForDay(DateTime(2024, 4, 30), 0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"level 04-30", "progress 04-30"}));
  events.clear();
  store->UpdateProgressForDay(DateTime(2024, 4, 30), 1);
  // The month event comes before those of the day that completed it, and it carries the first of
  // the month, not the 30th.
  EXPECT_EQ(events, (std::vector<std::string>{"month 04-01", "level 04-30", "progress 04-30"}));
  EXPECT_EQ(store->GetCompletedMonthsDates(), std::vector<DateTime>{DateTime(2024, 4, 1)});
  EXPECT_EQ(store->GetAllMonthProgress()[DateTime(2024, 4, 1)], 30);

  // A new run reads back what was written.
  auto again = Open();
  EXPECT_TRUE(again->GetProgressForMonth(DateTime(2024, 4, 1)).IsCompletedMonth);
  EXPECT_EQ(again->GetCompletedDaysForMonth(DateTime(2024, 4, 1)), 30);
}

TEST_F(ProgressStoreTest, AvailableDaysAreCountedOnTheClocksToday) {
  SetNow("2024-05-10T08:00:00");
  auto store = Open();
  EXPECT_EQ(store->GetAvailableDays(), 0) << "no months yet";
  store->GetProgressForMonth(DateTime(2024, 4, 1));
  store->GetProgressForMonth(DateTime(2024, 5, 1));
  for (int day = 1; day <= 9; ++day) store->UpdateProgressForDay(DateTime(2024, 5, day), 1);
  for (int day = 1; day <= 25; ++day) store->UpdateProgressForDay(DateTime(2024, 4, day), 1);
  // May has ten days up to today with nine solved, which leaves 1; April has 30 with 25 solved,
  // which leaves 5.
  EXPECT_EQ(store->GetAvailableDays(), 1 + 5);
  // The same controller must follow the clock: twelve days of May less nine solved give 3, so
  // today may not be remembered from the time of opening.
  SetNow("2024-05-12T08:00:00");
  EXPECT_EQ(store->GetAvailableDays(), 3 + 5);
  EXPECT_EQ(store->GetCompletedDaysForMonth(DateTime(2023, 1, 1)), 0);
}

TEST_F(ProgressStoreTest, AMonthWithTheWrongDayCountIsRebuiltOnItsFirstQuery) {
  // A May record with 30 solved days, although May has 31.
  Store->SetValue(DailyChallengeDataController::kDailyChallengeDataKey,
                  std::string(R"({"InstallDateRaw":"","FirstMonthRaw":"0","IsTutorialShown":false,)"
                              R"("IsCompletedFileMigrationFor270":false,"Months":{"5_2024":{"Key":"5_2024",)"
                              R"("IsAwardReceived":true,"IsCompletedMonth":false,"Count":30,)"
                              R"("_days":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]}}})"));
  auto store = Open();
  const auto& month = store->GetProgressForMonth(DateTime(2024, 5, 1));
  // The rebuilt month has the right length and no solved days, but the award flag is carried over
  // from the old record.
  EXPECT_EQ(month.Count(), 31);
  EXPECT_EQ(CountCompletedDays(month), 0);
  EXPECT_TRUE(month.IsAwardReceived);
}

TEST_F(ProgressStoreTest, ADamagedRecordIsReportedAndStartsAfresh) {
  test::ClearAnalyticsEvents();
  // Texts that are no record, and records that hold what the calendar cannot use: a month that no key names, more
  // days than its month has, a day past solved, an install date that is no date.
  const std::vector<std::string> records = {
      "{not json",
      R"({"Months":{"5_2024":{"_days":"many"}}})",
      "[1,2]",
      R"({"Months":{"13_2024":{"Key":"13_2024","_days":[0]}}})",
      R"({"Months":{"2_2024":{"Key":"2_2024","_days":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}}})",
      R"({"Months":{"5_2024":{"Key":"5_2024","_days":[1,7]}}})",
      R"({"InstallDateRaw":"soon"})",
  };
  for (const std::string& damaged : records) {
    Store->SetValue(DailyChallengeDataController::kDailyChallengeDataKey, damaged);
    auto store = Open();
    // One bad value discards the whole record, so the months are unset and the first month is
    // worked out from the clock again.
    EXPECT_FALSE(store->Data().Months) << damaged;
    EXPECT_EQ(store->FirstMonthData().Date(), DateTime(2024, 2, 29)) << damaged;
    // A report after the damage must replace the bad text, which a second controller proves by
    // reading the day back.
    store->UpdateProgressForDay(DateTime(2024, 5, 31), 1);
    EXPECT_EQ(Open()->GetCompletedDaysForMonth(DateTime(2024, 5, 1)), 1) << damaged;
  }
  const auto reports = test::HandledExceptions();
  // One report for each damaged text: the second controller of each pass reads a good record and
  // adds none.
  ASSERT_EQ(reports.size(), records.size());
  EXPECT_EQ(reports[0]["module"], "dailychallenge");
  EXPECT_EQ(reports[0]["object"], "DailyChallenge_Data") << reports[0];
}

TEST_F(ProgressStoreTest, AwardStateAndTutorialFlagAreWrittenAtOnce) {
  auto store = Open();
  store->GetProgressForMonth(DateTime(2024, 3, 1));
  int raised = 0;
  // Counts a call only if the month already carries the award, so the flag has to be set before
  // the event is raised.
  store->UpdateAwardState.Subscribe(
      [&](const DailyChallengeMonthData& month, DateTime) { raised += month.IsAwardReceived ? 1 : 0; });
  store->UpdateAwardStateForMonth(DateTime(2024, 3, 1), true);
  store->SetIsTutorialShown(true);
  EXPECT_EQ(raised, 1);
  // Nothing is saved explicitly before this, so both changes must have reached the store by
  // themselves.
  auto again = Open();
  // No day of March is solved here; the cup is counted from the award flag alone.
  EXPECT_EQ(again->GetCompletedCupsCount(), 1);
  EXPECT_TRUE(again->IsTutorialShown());
}

}  // namespace
}  // namespace tessaly::daily_challenge
