/*
 * Tests which months the calendar offers, how a month's page is laid out and on which month it
 * opens. Open connects a data controller, which stores progress, to the calendar's model, which
 * listens to it and to the date change event. A report of progress makes its day the current
 * level, and that decides the opening month until the selection is reset. Moving the clock has an
 * effect on the list once dateChanged is raised.
 */
#include <gtest/gtest.h>

#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

class CalendarModelTest : public test::DailyChallengeTest {
 public:
  CalendarModelTest() { SetNow("2024-05-31T14:00:00"); }

  // Replaces the store and the model with new ones. The first day of the week is set before
  // Initialize, because the pages with their leading blanks are built from it.
  DailyChallengeCalendarDataController& Open(int firstDayOfWeek = 0) {
    store = std::make_shared<DailyChallengeDataController>(Settings, Store);
    model = std::make_shared<DailyChallengeCalendarDataController>();
    model->SetFirstDayOfWeek(firstDayOfWeek);
    model->Initialize(store, dateChanged);
    return *model;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& month : model->GetMonthsData()) keys.push_back(month->DateKey);
    return keys;
  }
  // Each call is a report of a win, so the last day solved becomes the current level. Tests that
  // want the ordinary opening month must reset the selection afterwards.
  void Solve(int year, int month, int lastDay) {
    for (int day = 1; day <= lastDay; ++day) store->UpdateProgressForDay(DateTime(year, month, day), 1);
  }
  int Blanks(int index) const {
    int blanks = 0;
    for (const auto& day : model->GetMonthByIndex(index)->Days) blanks += day->State == DailyChallengeDayState::Empty;
    return blanks;
  }

  // Declared before the model, so it is destroyed after the model that was given it.
  base::Event<> dateChanged;
  std::shared_ptr<DailyChallengeDataController> store;
  std::shared_ptr<DailyChallengeCalendarDataController> model;
};

TEST_F(CalendarModelTest, AFirstStartOffersFebruaryToMayAndOpensOnMay) {
  auto& calendar = Open();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"2_2024", "3_2024", "4_2024", "5_2024"}));
  calendar.ResetCalendarSelectedMonth();
  EXPECT_EQ(calendar.OpeningMonthIndex(), 3);

  Solve(2024, 5, 31);
  calendar.ResetCalendarSelectedMonth();
  // May is full, so the newest month that still has open days is chosen: 4_2024 at index 2.
  EXPECT_EQ(calendar.OpeningMonthIndex(), 2) << "April has open days";
  for (int month = 2; month <= 4; ++month) Solve(2024, month, DateTime::DaysInMonth(2024, month));
  calendar.ResetCalendarSelectedMonth();
  EXPECT_EQ(calendar.OpeningMonthIndex(), 3) << "all done: the newest";
  // All four months are complete and none has its award marked yet. Marking March below takes
  // index 1 out of the list.
  EXPECT_EQ(calendar.MonthIndicesForAnimation(), (std::vector<int>{0, 1, 2, 3}));

  store->UpdateAwardStateForMonth(DateTime(2024, 3, 1), true);
  calendar.ResetCalendarSelectedMonth();
  EXPECT_EQ(calendar.MonthIndicesForAnimation(), (std::vector<int>{0, 2, 3}));
}

TEST_F(CalendarModelTest, APageHoldsItsLeadingBlanksThenEveryDay) {
  // September 2024 begins on a Sunday.
  SetNow("2024-09-10T10:00:00");
  Open(1);
  // With the week starting on day 1, Monday, a month that begins on a Sunday needs six blanks. The
  // 1st is therefore at index 6, and no blanks follow the 30th.
  EXPECT_EQ(Blanks(3), 6);
  EXPECT_EQ(model->GetMonthByIndex(3)->Days.size(), 6u + 30u);
  EXPECT_EQ(model->GetMonthByIndex(3)->Days[6]->Date, DateTime(2024, 9, 1));
}

TEST_F(CalendarModelTest, TodaysWinHoldsItsCellBackAndOpensOnItsMonth) {
  auto& calendar = Open();
  int changes = 0;
  calendar.CalendarDataChanged.Subscribe([&] { ++changes; });
  store->UpdateProgressForDay(DateTime(2024, 3, 4), 1);
  EXPECT_TRUE(calendar.IsLevelCompleted());
  EXPECT_EQ(calendar.CurrentLevelDate(), DateTime(2024, 3, 4));
  EXPECT_EQ(calendar.OpeningMonthIndex(), 1);
  EXPECT_EQ(changes, 1);
  const auto& march = *calendar.GetMonthByIndex(1);
  // The 1st comes right after the blanks, so the 4th is three cells further. March 2024 begins on
  // a Friday and the week on a Sunday, which gives 5 + 3 = 8.
  const auto& cell = *march.Days[static_cast<std::size_t>(Blanks(1) + 3)];
  EXPECT_EQ(cell.Date, DateTime(2024, 3, 4));
  // The cell has its real progress already; the flag alone holds it back for the animation.
  EXPECT_TRUE(cell.IgnoreProgressForAnimation);
  EXPECT_FLOAT_EQ(cell.Progress, 1);

  calendar.ResetCalendarSelectedMonth();
  // The cell is a reference taken before the reset, so this relies on the reset changing the cell
  // in place and not rebuilding the month.
  EXPECT_FALSE(cell.IgnoreProgressForAnimation);
  // A default date means that there is no current level.
  EXPECT_EQ(calendar.CurrentLevelDate(), DateTime());
}

// Only the day of the latest report waits for its star: a day solved before it, in a month that is not built again,
// and the day of a report that the calendar forgets on opening at a given month show their own progress.
TEST_F(CalendarModelTest, OnlyTheLatestWinHoldsItsCellBack) {
  auto& calendar = Open();
  // Finds the cell by its date and skips the blanks. A date that is not on any page throws, so a
  // wrong date cannot pass unnoticed.
  const auto cellOf = [&](DateTime date) -> const DailyChallengeCalendarDayData& {
    for (const auto& month : calendar.GetMonthsData())
      for (const auto& day : month->Days)
        if (day->State == DailyChallengeDayState::Day && day->Date == date) return *day;
    throw std::out_of_range(date.ToString());
  };
  store->UpdateProgressForDay(DateTime(2024, 3, 4), 1);
  store->UpdateProgressForDay(DateTime(2024, 5, 30), 1);
  EXPECT_FALSE(cellOf(DateTime(2024, 3, 4)).IgnoreProgressForAnimation);
  EXPECT_TRUE(cellOf(DateTime(2024, 5, 30)).IgnoreProgressForAnimation);

  // Choosing a month forgets the latest report, so its cell is released even though another month
  // was selected.
  calendar.SetCalendarSelectedMonth(DateTime(2024, 3, 1));
  EXPECT_FALSE(cellOf(DateTime(2024, 5, 30)).IgnoreProgressForAnimation);
}

TEST_F(CalendarModelTest, AnUnmatchedMonthOpensOnTheNewestInsteadOfMinusOne) {
  auto& calendar = Open();
  store->UpdateProgressForDay(DateTime(2024, 5, 31), 1);
  // The clock is set back a year between the win and the calendar: the list is rebuilt without the won month.
  SetNow("2023-04-10T10:00:00");
  dateChanged.Raise();
  ASSERT_EQ(Keys().back(), "2_2024");
  ASSERT_TRUE(calendar.IsLevelCompleted());
  // The win of May is still remembered, but the rebuilt list ends at 2_2024. The search finds
  // nothing, and the last index is used as a valid fallback.
  EXPECT_EQ(calendar.OpeningMonthIndex(), static_cast<int>(calendar.GetMonthsData().size()) - 1);

  // A month that was never offered falls back in the same way, while 4_2023 is in the list and is
  // matched.
  calendar.SetCalendarSelectedMonth(DateTime(2030, 1, 1));
  EXPECT_EQ(calendar.OpeningMonthIndex(), static_cast<int>(calendar.GetMonthsData().size()) - 1);
  calendar.SetCalendarSelectedMonth(DateTime(2023, 4, 1));
  EXPECT_EQ(calendar.GetMonthByIndex(calendar.OpeningMonthIndex())->DateKey, "4_2023");
}

TEST_F(CalendarModelTest, ADateChangeRebuildsUpToTheNewTodayAndReadsItsMonthsAnew) {
  SetNow("2024-05-03T09:00:00");
  Open();
  Solve(2024, 5, 3);
  // On the 3rd only three days are available, so solving those completes the month for now.
  EXPECT_TRUE(model->GetMonthByIndex(3)->IsCompletedAllAvailableDays);
  int changes = 0;
  model->CalendarDataChanged.Subscribe([&] { ++changes; });
  SetNow("2024-05-04T09:00:00");
  dateChanged.Raise();
  // One date change must lead to one notification, however many months are rebuilt.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(model->GetMonthByIndex(3)->IsCompletedAllAvailableDays) << "the 4th is open";
  // Going back to April removes May from the end of the list.
  SetNow("2024-04-02T09:00:00");
  dateChanged.Raise();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"2_2024", "3_2024", "4_2024"}));
}

}  // namespace
}  // namespace tessaly::daily_challenge
