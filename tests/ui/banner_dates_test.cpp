#include "ui/banner/banner_dates.h"

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "support/platform/analytics_events.h"
#include "support/platform/platform_test.h"

namespace tessaly::ui {
namespace {

// The reports go to the analytics stand-in.
class BannerDatesTest : public test::PlatformTest {};

// A countdown that leaves the calendar hides its event's banner for good, reported once; the next event shows again.
TEST_F(BannerDatesTest, DatesThatCannotBeShownHideTheirEventAndAreReportedOnce) {
  test::ClearAnalyticsEvents();
  BannerDates dates("Tournaments");
  int shown = 0;
  const auto countdownTo = [&](std::int64_t seconds) {
    return [&shown, seconds] {
      base::DateTime(2026, 6, 1).AddSeconds(static_cast<double>(seconds));
      ++shown;
    };
  };
  EXPECT_TRUE(dates.TryUpdate("tn-1", countdownTo(3600)));
  EXPECT_FALSE(dates.TryUpdate("tn-1", countdownTo(8'830'000'000'000)));
  EXPECT_TRUE(dates.IsRefused("tn-1"));
  // Refused at once, without reading the dates again.
  EXPECT_FALSE(dates.TryUpdate("tn-1", countdownTo(3600)));
  EXPECT_FALSE(dates.TryUpdate("tn-2", countdownTo(-8'830'000'000'000)));
  EXPECT_TRUE(dates.TryUpdate("tn-3", countdownTo(60)));
  EXPECT_EQ(shown, 2);

  const auto reports = test::HandledExceptions();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["module"], "Tournaments");
  EXPECT_EQ(reports[0]["object"], "tn-1");
  EXPECT_EQ(reports[0]["reason"], "invalid_value");
}

// Any other failure is no matter of dates, and goes on to the caller.
TEST_F(BannerDatesTest, OtherFailuresPassThrough) {
  BannerDates dates("LiveOps");
  EXPECT_THROW(dates.TryUpdate("7", [] { throw base::InvalidOperationError("no view"); }), base::InvalidOperationError);
  EXPECT_FALSE(dates.IsRefused("7"));
}

}  // namespace
}  // namespace tessaly::ui
