#include <gmock/gmock.h>

#include "daily_challenge/calendar/calendar_window.h"
#include "daily_challenge/calendar/month_page.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "support/app/journey_test.h"

namespace tessaly::test {
namespace {

using base::DateTime;

class DailyChallengeJourney : public JourneyTest {
 public:
  void BootOn(std::string_view now) {
    Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(DateTime::Parse(now)->ToUnixSeconds())));
    BootToMenu(12);
  }
  static daily_challenge::DailyChallengeController& Module() {
    return *Service<shell::IDailyChallengeFacade>().DailyChallengeController();
  }
  daily_challenge::DailyChallengeCalendarWindow& OpenCalendarFromTab() {
    Tap(FindNode(IsShown("daily_challenge_tablet") ? "daily_challenge_tablet" : "daily_challenge"));
    RunUntil([] { return TryFindNode("dc_calendar") && IsShown("dc_calendar"); });
    RunSeconds(1);
    return FindComponent<daily_challenge::DailyChallengeCalendarWindow>("dc_calendar");
  }
};

TEST_F(DailyChallengeJourney, AFreshStartOpensTheCalendarOnTodaysMonthWithTodaySelected) {
  BootOn("2024-05-31T14:00:00");
  auto& calendar = OpenCalendarFromTab();
  const auto& months = Module().CalendarDataController()->GetMonthsData();
  ASSERT_EQ(months.size(), 4u);
  EXPECT_EQ(months.front()->DateKey, "2_2024");
  EXPECT_EQ(months.back()->DateKey, "5_2024");
  const auto page = calendar.GetCurrentMonth();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Data()->DateKey, "5_2024");
  ASSERT_NE(page->SelectedDay(), nullptr);
  EXPECT_EQ(page->SelectedDay()->Data()->Date, DateTime(2024, 5, 31));
}

}  // namespace
}  // namespace tessaly::test
