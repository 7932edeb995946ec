#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "daily_challenge/calendar/day_cell.h"
#include "daily_challenge/calendar/month_page.h"
#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "presentation/localization/localization_controller.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

using base::DateTime;

/// Each language's letter of the weekday, Sunday first, as a reader of that language expects it over a column.
struct WeekdayLetters {
  const char* language;
  std::array<const char*, 7> letters;
};

constexpr WeekdayLetters kLetters[] = {
    {"en", {"S", "M", "T", "W", "T", "F", "S"}},
    {"de", {"S", "M", "D", "M", "D", "F", "S"}},
    {"ar", {"ح", "ن", "ث", "ر", "خ", "ج", "س"}},
};

constexpr const char* kWeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

class MonthPageTest : public test::DailyChallengeTest {
 protected:
  void SetUp() override {
    DailyChallengeTest::SetUp();
    SetNow("2024-05-20T12:00:00Z");
  }

  /// May 2024 on a page of its own, laid out for a week that begins on `firstDayOfWeek`, in `language`.
  DailyChallengeCalendarMonthBehaviour& ShowMay(int firstDayOfWeek, const char* language) {
    Localization().SetLanguage(language);
    store = std::make_shared<DailyChallengeDataController>(Settings, Store);
    model = std::make_shared<DailyChallengeCalendarDataController>();
    model->SetFirstDayOfWeek(firstDayOfWeek);
    model->Initialize(store, dateChanged);
    const base::Ref<DailyChallengeCalendarMonthBehaviour> page =
        ShowOnBlankWindow("daily_challenge/calendar/month_page").GetComponent<DailyChallengeCalendarMonthBehaviour>();
    page->UseServices(std::make_shared<DailyChallengeServices>(
        DailyChallengeServices{.localization = GetTexts().controller, .calendarDataController = model}));
    const auto& may = model->GetMonthsData().back();
    EXPECT_EQ(may->DateKey, "5_2024");
    may->ElementWidth = 375;
    page->SetData(may);
    RunFrames(3);
    return *page;
  }

  base::Event<> dateChanged;
  std::shared_ptr<DailyChallengeDataController> store;
  std::shared_ptr<DailyChallengeCalendarDataController> model;
};

TEST_F(MonthPageTest, EachWeekdayLetterStandsOverTheDaysOfItsWeekday) {
  for (const WeekdayLetters& language : kLetters) {
    for (int first = 0; first < 7; ++first) {
      SCOPED_TRACE(std::string(language.language) + ", the week from " + kWeekdayNames[first]);
      DailyChallengeCalendarMonthBehaviour& page = ShowMay(first, language.language);
      const engine::Node& labels = *page.GetNode().Find("weekdays");
      ASSERT_EQ(labels.ChildCount(), 7);

      // Every day of the page lies under the letter of its own weekday, and every column holds some day. Positions are
      // in world units, a few to the screen's height: within half a column is under the letter.
      const float halfColumn = std::abs(labels.Child(1).WorldPosition().x - labels.Child(0).WorldPosition().x) / 2;
      ASSERT_GT(halfColumn, 0);
      int daysSeen = 0;
      for (int column = 0; column < labels.ChildCount(); ++column) {
        const engine::Node& label = labels.Child(column);
        const float x = label.WorldPosition().x;
        std::vector<int> weekdays;
        for (const auto& cell : page.Days()) {
          if (cell->Data()->State != DailyChallengeDayState::Day) continue;
          if (std::abs(cell->GetNode().WorldPosition().x - x) > halfColumn) continue;
          weekdays.push_back(static_cast<int>(cell->Data()->Date.DayOfWeek()));
          ++daysSeen;
        }
        ASSERT_FALSE(weekdays.empty()) << "no day under column " << column;
        for (const int weekday : weekdays) {
          ASSERT_EQ(weekdays.front(), weekday) << "a column of mixed weekdays";
        }
        EXPECT_EQ(label.GetComponent<engine::Label>()->Text(),
                  Localization().ForDisplay(language.letters[static_cast<std::size_t>(weekdays.front())]))
            << "over the " << kWeekdayNames[weekdays.front()] << "s";
      }
      EXPECT_EQ(daysSeen, 31);

      // The week reads from its first day: at the left, or at the right in Arabic.
      const engine::Node& firstRow = *page.GetNode().Find("r1");
      const bool rightToLeft = std::string_view(language.language) == "ar";
      float leftmost = 1e9f;
      float rightmost = -1e9f;
      int leftWeekday = -1;
      int rightWeekday = -1;
      for (const auto& cell : page.Days()) {
        if (cell->GetNode().Parent() != &firstRow) continue;
        const float x = cell->GetNode().WorldPosition().x;
        const int weekday = static_cast<int>(cell->Data()->Date.DayOfWeek());
        if (x < leftmost) {
          leftmost = x;
          leftWeekday = weekday;
        }
        if (x > rightmost) {
          rightmost = x;
          rightWeekday = weekday;
        }
      }
      EXPECT_EQ(rightToLeft ? rightWeekday : leftWeekday, first);
      page.GetNode().Destroy();
      RunFrames(1);
    }
  }
}

TEST_F(MonthPageTest, TheCupLeavesThePageFromItsOwnCornersInEveryLanguage) {
  for (const char* language : {"en", "ar"}) {
    SCOPED_TRACE(language);
    DailyChallengeCalendarMonthBehaviour& page = ShowMay(0, language);
    std::optional<StarViewportCorners> corners;
    page.CupAnimation(
        {}, [&](std::shared_ptr<DailyChallengeCalendarMonthData>, StarViewportCorners given) { corners = given; });
    RunUntil([&] { return corners.has_value(); }, 5);
    ASSERT_TRUE(corners);
    // The cup window lays the cup out from the lower-left and the upper-right corner of its picture.
    const auto [lowerLeft, upperRight] = *corners;
    EXPECT_GT(upperRight.x - lowerLeft.x, 0.05f);
    EXPECT_GT(upperRight.y - lowerLeft.y, 0.02f);
    page.GetNode().Destroy();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace tessaly::daily_challenge
