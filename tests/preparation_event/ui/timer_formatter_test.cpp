/*
 * Checks how a remaining time becomes one number with its unit, placed in a template. The
 * formatter remembers the number it last wrote: it returns true with an empty text while that
 * number stays the same, and Reset makes it write afresh.
 */
#include "preparation_event/ui/banner/event_preparation_timer_formatter.h"

#include <gtest/gtest.h>

#include "support/events/fake_translations.h"

namespace tessaly::preparation_event {
namespace {

using base::TimeSpan;

class ExtraTimeFormatter : public testing::Test {
 protected:
  ExtraTimeFormatter() {
    texts->Texts = {{"um_holiday_timer_h", "h"}, {"um_holiday_timer_m", "m"}, {"um_holiday_timer_s", "s"}};
    formatter.Initialize(101, 7, "um_holiday_timer_d", "um_holiday_timer_h", "um_holiday_timer_m",
                         "um_holiday_timer_s");
    formatter.Reset();
  }

  // Starts with "stale" to prove that the result is written even when it becomes empty, as for a
  // negative time. False means that the text was made anew.
  std::string Format(TimeSpan left) {
    std::string result = "stale";
    EXPECT_FALSE(formatter.Format(left, result));
    return result;
  }

  std::shared_ptr<test::FakeTranslations> texts = std::make_shared<test::FakeTranslations>();
  EventPreparationTimerFormatter formatter{presentation::OutsideText("+{0}{1}"), texts};
};

TEST_F(ExtraTimeFormatter, ShowsOneTruncatedUnitAndHoursOnlyAboveAnHour) {
  const std::pair<TimeSpan, std::string> cases[] = {
      {TimeSpan::FromMinutes(150), "+2h"},   {TimeSpan::FromMinutes(61), "+1h"},
      {TimeSpan::FromMinutes(60), "+60m"},   {TimeSpan::FromSeconds(59 * 60 + 59), "+59m"},
      {TimeSpan::FromSeconds(42.9), "+42s"}, {TimeSpan::FromSeconds(-1), ""},
  };
  for (const auto& [left, expected] : cases) {
    // Forgets the number of the case before, so each case stands alone.
    formatter.Reset();
    EXPECT_EQ(Format(left), expected) << left.TotalSeconds();
  }
}

TEST_F(ExtraTimeFormatter, KeepsItsTextWhileTheNumberStaysAndSwapsThePartsInArabic) {
  EXPECT_EQ(Format(TimeSpan::FromSeconds(59 * 60 + 30)), "+59m");
  std::string result = "stale";
  // 59:30 and 59:29 both truncate to 59 minutes.
  EXPECT_TRUE(formatter.Format(TimeSpan::FromSeconds(59 * 60 + 29), result));
  EXPECT_EQ(result, "");

  texts->Arabic = true;
  texts->Texts["um_holiday_timer_m"] = "د";
  formatter.Reset();
  // The template stays "+{0}{1}"; the unit now fills the first place and the number the second.
  EXPECT_EQ(Format(TimeSpan::FromMinutes(5)), "+د5");
}

}  // namespace
}  // namespace tessaly::preparation_event
