/*
 * Checks which reminders PlanReminders produces for given events and a given current time, and at
 * which second each falls. Times are built from a fixed midnight plus hours and minutes, and the
 * plan is then filtered by priority, so a test can look at one kind of reminder without depending
 * on the others. No real clock is involved; "now" is always an argument.
 */
#include <gtest/gtest.h>

#include "preparation_event/rules/reminders_plan.h"

namespace tessaly::preparation_event {
namespace {

constexpr std::uint32_t kDay = 86'400;
/// A day well after 1970, at midnight.
constexpr std::uint32_t kToday = 20'000 * kDay;

// Takes day as the seconds of a midnight, not as a day number: At(kToday, 10, 15) is kToday +
// 36,900.
constexpr std::uint32_t At(std::uint32_t day, std::uint32_t hour, std::uint32_t minute) {
  return day + hour * 3600 + minute * 60;
}

// Keeps the order of the plan. The result is empty when the priority was not planned, and a
// caller's .at(0) then throws and fails the test.
std::vector<PlannedReminder> Of(const std::vector<PlannedReminder>& plan, ReminderPriority priority) {
  std::vector<PlannedReminder> found;
  for (const PlannedReminder& reminder : plan) {
    if (reminder.priority == priority) found.push_back(reminder);
  }
  return found;
}

TEST(PreparationReminders, TheStartReminderComesAnHourLaterInTheDay) {
  // The hour counts from now, not from the 10:15 start: at 10:20 the reminder is due at 11:20. At
  // 6:05 an hour later would be 7:05, which is moved up to 8:30. At 20:30 and 23:10 the result
  // would be too late, and on the day after the start there is none.
  const ReminderEvent event{7, At(kToday, 10, 15), At(kToday + 10 * kDay, 12, 0)};
  const struct {
    std::uint32_t now;
    std::optional<std::uint32_t> time;
  } cases[] = {{At(kToday, 10, 20), At(kToday, 11, 20)},
               {At(kToday, 6, 5), At(kToday, 8, 30)},
               {At(kToday, 20, 30), std::nullopt},
               {At(kToday, 23, 10), std::nullopt},
               {At(kToday + kDay, 10, 0), std::nullopt}};
  for (const auto& c : cases) {
    const auto starts = Of(PlanReminders({event}, c.now), ReminderPriority::Start);
    // Checks first that a reminder exists exactly when one is expected; the guard below then keeps
    // both dereferences valid.
    EXPECT_EQ(starts.empty(), !c.time) << c.now;
    if (!starts.empty() && c.time) {
      EXPECT_EQ(starts[0].timeUnixSec, *c.time);
    }
  }
  // Same event at a time that gave a reminder above, so the opened screen alone must be what
  // removes it.
  ReminderEvent seen = event;
  seen.isEventScreenShown = true;
  EXPECT_TRUE(Of(PlanReminders({seen}, At(kToday, 10, 20)), ReminderPriority::Start).empty());
}

TEST(PreparationReminders, EveningRemindersCountFromTheFinish) {
  const std::uint32_t finishDay = kToday + 10 * kDay;
  // A finish at 18:30 comes after 17:58, so the last evening is the finish day itself and the
  // three-day reminder falls three days before it.
  const auto late = PlanReminders({{7, At(kToday, 9, 0), At(finishDay, 18, 30)}}, At(kToday, 21, 0));
  EXPECT_EQ(Of(late, ReminderPriority::DayLast).at(0).timeUnixSec, At(finishDay, 17, 58));
  EXPECT_EQ(Of(late, ReminderPriority::DayUntil3).at(0).timeUnixSec, At(finishDay - 3 * kDay, 17, 58));
  EXPECT_EQ(Of(late, ReminderPriority::Day2).at(0).timeUnixSec, At(kToday + kDay, 17, 58));
  // A finish at noon comes before 17:58, so the last evening is the day before. The others shift
  // with it: three days left becomes finishDay - 4 and five becomes finishDay - 6.
  const auto early = PlanReminders({{7, At(kToday, 9, 0), At(finishDay, 12, 0)}}, At(kToday, 21, 0));
  EXPECT_EQ(Of(early, ReminderPriority::DayLast).at(0).timeUnixSec, At(finishDay - kDay, 17, 58));
  EXPECT_EQ(Of(early, ReminderPriority::DayUntil3).at(0).timeUnixSec, At(finishDay - 4 * kDay, 17, 58));
  EXPECT_EQ(Of(early, ReminderPriority::DayUntil5).at(0).timeUnixSec, At(finishDay - 6 * kDay, 17, 58));
  const auto exact = PlanReminders({{7, At(kToday, 9, 0), At(finishDay, 17, 58)}}, At(kToday, 21, 0));
  EXPECT_EQ(Of(exact, ReminderPriority::DayLast).at(0).timeUnixSec, At(finishDay - kDay, 17, 58))
      << "a finish at 17:58 is not after it";
}

TEST(PreparationReminders, OneReminderADay) {
  // From 09:00 to 19:00 of one day: the start reminder takes the day from the last-day one.
  const auto oneDay = PlanReminders({{7, At(kToday, 9, 0), At(kToday, 19, 0)}}, At(kToday, 9, 30));
  // The size is asserted before indexing, and it is also the point: a last-day reminder at 17:58
  // would fall on the same day.
  ASSERT_EQ(oneDay.size(), 1u);
  EXPECT_EQ(oneDay[0].priority, ReminderPriority::Start);
  EXPECT_EQ(oneDay[0].timeUnixSec, At(kToday, 10, 30));

  // The second day is also the last: the last-day reminder keeps it.
  const auto twoDays = PlanReminders({{7, At(kToday, 9, 0), At(kToday + kDay, 19, 0)}}, At(kToday, 21, 0));
  ASSERT_EQ(twoDays.size(), 1u);
  EXPECT_EQ(twoDays[0].priority, ReminderPriority::DayLast);

  // Two events wanting one day: the one planned first keeps it on equal values.
  const auto two = PlanReminders(
      {{7, At(kToday, 9, 0), At(kToday + 5 * kDay, 19, 0)}, {8, At(kToday, 9, 0), At(kToday + 5 * kDay, 19, 0)}},
      At(kToday, 21, 0));
  // Both events have the same dates, so they compete for the same days and event 8 must get none.
  for (const PlannedReminder& reminder : two) EXPECT_EQ(reminder.eventId, 7u);
  // The id is compared letter by letter, including its spelling and the trailing underscore.
  EXPECT_EQ(TextsOf(ReminderPriority::DayUntil5).notificationId, "holiday_notiffication_5daysleft_");
}

}  // namespace
}  // namespace tessaly::preparation_event
