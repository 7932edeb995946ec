/*
 * Drives the module's controller through its public calls and through the events a host raises,
 * and checks what comes back as host calls, opened windows, analytics and stored progress. The
 * fake host and windows keep lists of what they were asked to do, and the tests clear these before
 * the step they want to look at. Frames have to be run for anything the controller does later than
 * the call itself, such as noticing a new date or showing the tutorial.
 */
#include <gtest/gtest.h>

#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "engine/scene/node.h"
#include "support/daily_challenge/daily_challenge_module_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

class ControllerTest : public test::DailyChallengeModuleTest {
 public:
  ControllerTest() { SetNow("2024-05-31T14:00:00"); }
};

TEST_F(ControllerTest, BeforeInitializeNothingOpensAndQueriesAreEmpty) {
  // The component is added to a bare node instead of going through `Start`, which would initialize
  // it.
  auto& node = engine::Node::Create("early");
  auto& controller = node.AddComponent<DailyChallengeController>();
  test::ClearAnalyticsEvents();
  controller.OpenCalendar(ShowCalendarPlacement::banner);
  EXPECT_TRUE(windows->opened.empty());
  EXPECT_TRUE(test::AnalyticsEvents("dc_calendar_show").empty());
  EXPECT_EQ(controller.GetResourceString(DateTime(2024, 5, 31), "dc05_2024"), "");
  EXPECT_EQ(controller.GetProgressForDay(DateTime(2024, 5, 31)), 0);
  EXPECT_TRUE(controller.GetCompletedMonthsDates().empty());
  EXPECT_EQ(controller.GetAvailableDays(), 0);
}

TEST_F(ControllerTest, ASecondInitializeFailsAndASecondModuleInTheSameProcessHasItsOwnServices) {
  DailyChallengeController& first = Start();
  DailyChallengeInitializationData data;
  data.JsonProvider = Json;
  data.DataProvider = Store;
  data.Settings = Settings;
  EXPECT_THROW(first.Initialize(data), base::ArgumentError);
  // The refused call must leave the first module's services as they were.
  EXPECT_EQ(first.Services()->controller.Get(), &first);
  EXPECT_EQ(first.Services()->dataController, first.DataController());

  // The first module stays alive beside the second, so the comparisons below look at two live sets
  // of services.
  DailyChallengeController& second = Start();
  EXPECT_TRUE(second.IsInitialized());
  EXPECT_NE(&second, &first);
  EXPECT_EQ(second.Services()->controller.Get(), &second);
  EXPECT_NE(second.Services()->dataController, first.Services()->dataController);
  // What the host leaves out stays out: no previews, no play-button contents.
  EXPECT_EQ(second.Services()->levelPreviews, nullptr);
  EXPECT_FALSE(second.Services()->playButtonContent);
}

TEST_F(ControllerTest, MidnightRaisesTheDateChangeOnceAndSoDoesAClockSetBack) {
  // One second before midnight, and set before the start, so that the module takes 31 May as its
  // current date.
  SetNow("2024-05-31T23:59:59");
  Start();
  int changes = 0;
  Module().OnDateChanged.Subscribe([&] { ++changes; });
  RunFrames(3);
  EXPECT_EQ(changes, 0);
  SetNow("2024-06-01T00:00:00");
  RunFrames(3);
  EXPECT_EQ(changes, 1);
  // The calendar's months have already moved on with the date: June is now the last one.
  EXPECT_EQ(Module().CalendarDataController()->GetMonthsData().back()->DateKey, "6_2024");
  // Going back a day also counts, so the check is for a different date and not only for a later
  // one.
  SetNow("2024-05-31T12:00:00");
  RunFrames(3);
  EXPECT_EQ(changes, 2);
}

TEST_F(ControllerTest, TheCalendarOpensWithItsStateAndTheTutorialOnlyOnce) {
  Start();
  test::ClearAnalyticsEvents();
  Module().OpenCalendar(ShowCalendarPlacement::banner);
  EXPECT_EQ(host->calls, std::vector<std::string>{"close project ui"});
  // Nothing has settled yet, so the content is still on its way; after `Settle` the same event
  // says "ready".
  EXPECT_EQ(test::AnalyticsEvents("dc_calendar_show").at(0)["state"], "loading");
  // The test plays the window's part and reports the subscription itself. The calendar opens at
  // once, the tutorial one frame later.
  windows->lastCalendar.OnSubscribe();
  EXPECT_EQ(windows->opened, std::vector<std::string>{"calendar"});
  RunFrames(1);
  EXPECT_EQ(windows->opened, (std::vector<std::string>{"calendar", "tutorial"}));
  EXPECT_EQ(test::AnalyticsEvents("dc_calendar_info_show").size(), 1u);

  Settle();
  test::ClearAnalyticsEvents();
  host->calls.clear();
  Module().OpenCalendar({engine::Vec2{0.4f, 0.4f}, engine::Vec2{0.6f, 0.6f}}, ShowCalendarPlacement::win_screen);
  // With the two points given, the project's interface is not closed within the call but during
  // the following frames.
  EXPECT_TRUE(host->calls.empty());
  RunFrames(2);
  EXPECT_EQ(host->calls, std::vector<std::string>{"close project ui"});
  EXPECT_EQ(test::AnalyticsEvents("dc_calendar_show").at(0)["state"], "ready");
  windows->lastCalendar.OnSubscribe();
  RunFrames(2);
  EXPECT_EQ(windows->opened.back(), "calendar with star");

  // A new module on the same store opens the calendar without the tutorial, so having shown it is
  // remembered across runs.
  RestartModule();
  Module().OpenCalendar(ShowCalendarPlacement::start_screen);
  windows->lastCalendar.OnSubscribe();
  RunFrames(2);
  EXPECT_EQ(windows->opened.back(), "calendar");
}

TEST_F(ControllerTest, LevelReportsAreStoredAndToldToTheHost) {
  Start();
  Module().GetProgressForDay(DateTime(2024, 4, 30));
  test::ClearAnalyticsEvents();
  host->LevelStarted.Raise(DateTime(2024, 4, 30), 0.5f, PlayClickSource::banner);
  const auto play = test::AnalyticsEvents("dc_calendar_play").at(0);
  EXPECT_EQ(play["day"], "past");
  // From 31 May back to 30 April is 31 days, and the sign is negative for days in the past.
  EXPECT_EQ(play["day_diff"], "-31");
  EXPECT_EQ(play["month_diff"], "-1");
  EXPECT_EQ(play["state"], "inprogress");
  EXPECT_EQ(play["available"], "1.00");
  EXPECT_EQ(play["source"], "banner");

  // Month progress counts finished days, not fractions: a quarter of a day reports 0, and the
  // finished day reports 1.
  host->LevelProgressChanged.Raise(DateTime(2024, 5, 31), 0.25f);
  host->LevelComplete.Raise(DateTime(2024, 5, 31), 1);
  EXPECT_EQ(host->calls, (std::vector<std::string>{"month progress 2024-05 0", "month progress 2024-05 1"}));
  EXPECT_FALSE(Module().IsAvailableDaysInCurrentMonth() && Module().GetProgressForDay(DateTime(2024, 5, 31)) != 1);

  host->calls.clear();
  // No date is passed in: the controller takes the day of the last level, 31 May, which was
  // completed just above.
  Module().RestartLevelFromLoseScreen();
  EXPECT_EQ(host->calls, std::vector<std::string>{"start 2024-05-31 1.000000 lose_screen"});
  EXPECT_EQ(Module().LastRequestedLevelDate(), DateTime(2024, 5, 31));
}

// The host reports its saved match's progress, which is 0 for any fresh match: a solved day played again is told by
// the day's stored progress.
TEST_F(ControllerTest, APlayOfASolvedDayIsSentAsARestart) {
  Start();
  Module().DataController()->UpdateProgressForDay(DateTime(2024, 5, 30), 1);
  Module().DataController()->UpdateProgressForDay(DateTime(2024, 5, 29), 0.5f);
  // For a solved day the stored progress decides, whatever the host reports. For an unsolved day
  // the reported value does, so 29 May with 0.5 stored still counts as "new" when the host says 0.
  const struct {
    DateTime day;
    float reported;
    const char* state;
    const char* type;
  } cases[] = {
      {DateTime(2024, 5, 30), 0, "completed", "restart"}, {DateTime(2024, 5, 30), 0.4f, "completed", "restart"},
      {DateTime(2024, 5, 29), 0, "new", "start"},         {DateTime(2024, 5, 29), 0.5f, "inprogress", "start"},
      {DateTime(2024, 5, 31), 0, "new", "start"},
  };
  for (const auto& c : cases) {
    test::ClearAnalyticsEvents();
    host->LevelStarted.Raise(c.day, c.reported, PlayClickSource::calendar);
    const auto play = test::AnalyticsEvents("dc_calendar_play").at(0);
    EXPECT_EQ(play["state"], c.state) << c.day.ToString("dd.MM") << " " << c.reported;
    EXPECT_EQ(play["type"], c.type) << c.day.ToString("dd.MM") << " " << c.reported;
  }
  // Asking makes no record for a month never played.
  const auto& months = *Module().Data()->Months;
  // Makes sure the month is absent beforehand; otherwise the check after the event would prove
  // nothing.
  ASSERT_TRUE(months.find("11_2023") == months.end());
  host->LevelStarted.Raise(DateTime(2023, 11, 2), 0, PlayClickSource::calendar);
  EXPECT_TRUE(months.find("11_2023") == months.end());
}

TEST_F(ControllerTest, TheLastOpenDayOfTheMonthIsStillAvailable) {
  Start();
  // Solves the 1st to the 30th and leaves only the 31st open.
  for (int day = 1; day < 31; ++day) Module().DataController()->UpdateProgressForDay(DateTime(2024, 5, day), 1);
  EXPECT_TRUE(Module().IsAvailableDaysInCurrentMonth());
  host->calls.clear();
  host->LevelComplete.Raise(DateTime(2024, 5, 31), 1);
  EXPECT_FALSE(Module().IsAvailableDaysInCurrentMonth());
  // The completed month is told first, then its progress of all 31 days.
  EXPECT_EQ(host->calls, (std::vector<std::string>{"month completed 2024-05", "month progress 2024-05 31"}));
}

}  // namespace
}  // namespace tessaly::daily_challenge
