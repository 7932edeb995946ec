/*
 * Checks the events that the daily challenge sends to analytics, down to the text of their
 * parameters. The conversion rules are tested directly as static functions. The remaining tests
 * clear the recorded events, send some and read them back, in part as raw JSON so that the order
 * of the parameters counts as well.
 */
#include <gtest/gtest.h>

#include "daily_challenge/daily_challenge_analytics.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

using Analytics = DailyChallengeAnalytics;

TEST(DailyAnalyticsRulesTest, MonthKeysBecomeYearAndPaddedMonth) {
  // The month moves behind the year and is padded to two digits, so "3_2024" becomes "2024_03". A
  // key that does not have exactly two parts gives an empty string.
  EXPECT_EQ(Analytics::ConvertDateToYYYYMMFormat("3_2024"), "2024_03");
  EXPECT_EQ(Analytics::ConvertDateToYYYYMMFormat("12_2023"), "2023_12");
  EXPECT_EQ(Analytics::ConvertDateToYYYYMMFormat(""), "");
  EXPECT_EQ(Analytics::ConvertDateToYYYYMMFormat("3_2024_1"), "");
  EXPECT_EQ(Analytics::GetLoadingStateString(LoadingState::local), "");
  EXPECT_EQ(Analytics::GetLoadingStateString(LoadingState::ready), "ready");
}

class DailyAnalyticsTest : public test::DailyChallengeTest {};

TEST_F(DailyAnalyticsTest, ErrorMessagesAreCutTo32Characters) {
  // Drops whatever was recorded earlier, so that the count below covers this test's call alone.
  test::ClearAnalyticsEvents();
  Analytics::DailyChallengeError(ErrorCode::ContentIsNotValid, "dc_path=" + std::string(100, 'p'),
                                 ErrorType::dc_content);
  const auto events = test::AnalyticsEvents("dc_error");
  ASSERT_EQ(events.size(), 1u);
  // The limit includes the code in front: "5:dc_path=" takes 10 characters, which leaves 22 of the
  // 100 letters.
  EXPECT_EQ(events[0]["message"], "5:dc_path=" + std::string(22, 'p'));
  EXPECT_EQ(events[0]["type"], "dc_content");
  EXPECT_EQ(events[0]["module_ver"], "2.7.3");
}

TEST_F(DailyAnalyticsTest, EventsCarryTheirParametersInOrderAndTheVersionLast) {
  test::ClearAnalyticsEvents();
  Analytics::DailyChallengeCalendarPlay(SelectedDay::past, -1, -1, base::DateTime(2024, 4, 1),
                                        SelectedDayState::inprogress, 0.5f, 1, PlayClickSource::calendar,
                                        PlayClickType::start, "12", "level_12");
  // An empty list of widgets is sent as type "default" with empty widgets. This event writes its
  // month as a full date, unlike the "2024_04" of the calendar event.
  Analytics::DailyChallengeLoseScreen({}, 40, "level_12", base::DateTime(2024, 5, 1), SelectedDay::current, 0);
  Analytics::DailyChallengeDownloadPackFinish("5_2024", false, "timeout");
  const auto events = test::AnalyticsEvents();
  ASSERT_EQ(events.size(), 3u);
  // Numbers travel as text here, with fractions at two decimals: 0.5 becomes "0.50" and 1 becomes
  // "1.00". In the download event below, success is a bare 0.
  EXPECT_EQ(events[0].json,
            R"({"day":"past","day_diff":"-1","month":"2024_04","month_diff":"-1","state":"inprogress",)"
            R"("progress":"0.50","available":"1.00","user_level":"12","level_id":"level_12","source":"calendar",)"
            R"("type":"start","module_ver":"2.7.3"})");
  EXPECT_EQ(events[1]["type"], "default");
  EXPECT_EQ(events[1]["widgets"], "");
  EXPECT_EQ(events[1]["issue"], "40");
  EXPECT_EQ(events[1]["month"], "2024-05-01");
  EXPECT_EQ(events[2].json, R"({"month":"2024_05","success":0,"error":"timeout","module_ver":"2.7.3"})");
}

}  // namespace
}  // namespace tessaly::daily_challenge
