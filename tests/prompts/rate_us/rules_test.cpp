#include "core/data/data_provider.h"
#include "core/utils/z_time.h"
#include "support/platform/analytics_events.h"
#include "support/platform/native_calls.h"
#include "support/prompts/rate_us_test.h"

namespace tessaly::prompts {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr char kFailuresKey[] = "rate_actual_level_fail_array";

class RateUsRules : public test::RateUsTest {
 public:
  /// Plays "W" and "L" a day apart, saying no each time. Gives the count of wins at each prompt.
  std::vector<int> Play(std::string_view results) {
    std::vector<int> prompts;
    for (const char result : results) {
      Skip(kDay);
      if (result == 'L') {
        Lose();
      } else if (Win()) {
        prompts.push_back(Rules().SuccessCounter());
        Answer("no");
      }
    }
    return prompts;
  }

  static std::string LastRefusal() { return test::AnalyticsEvents("rate_us_failed").back()["reason"]; }
};

TEST_F(RateUsRules, PromptsFollowTheScheduleAndThenTheIntervalAcrossRestarts) {
  StartRateUs();
  EXPECT_EQ(Play(std::string(12, 'W')), (std::vector{3, 10}));
  EXPECT_EQ(test::AnalyticsEvents("rate_us_failed").at(0)["reason"], "[no_internet]");
  EXPECT_EQ(Store().GetValue("rate_showing_count", ""), "13");
  EXPECT_EQ(Store().GetValue("rate_last_show_Index", ""), "10");

  StartRateUs();
  EXPECT_EQ(Play(std::string(44, 'W')), (std::vector{25, 55}));
}

// A new player's month of dailies, as one was played: the guided level and two more on the first day, then the day's
// level on each day after it. The shipped schedule asks at the 3rd, 10th and 25th win, the last two at least a week
// after the prompt before; the interval of 30 wins then keeps it quiet for the rest of the month.
TEST_F(RateUsRules, AMonthOfDailiesIsAskedOnItsFirstEighthAndTwentyThirdDays) {
  StartRateUs();
  std::vector<int> askedOn;
  for (int day = 1; day <= 31; ++day) {
    for (int win = 0; win < (day == 1 ? 3 : 1); ++win) {
      if (!Win()) continue;
      askedOn.push_back(day);
      Answer("no");
    }
    Skip(kDay);
  }
  EXPECT_EQ(askedOn, (std::vector{1, 8, 23}));
}

TEST_F(RateUsRules, FailuresHoldThePromptBackUntilTheyAreOldEnough) {
  StartRateUs();
  EXPECT_TRUE(Play("WLLWL").empty());
  StartRateUs();
  EXPECT_TRUE(Play("W").empty());
  EXPECT_EQ(test::AnalyticsEvents("rate_us_failed").back().json,
            R"({"game_number_complete":"3","reason":"[level_failed,previous_level_failed]","type":"custom",)"
            R"("placement":"core","module_ver":"1.7.0"})");
  EXPECT_EQ(Store().GetValue(kFailuresKey, ""), R"({"Array":[0,1,2,0]})");
  // One failure among the two levels before is allowed.
  EXPECT_EQ(Play("WW"), std::vector{5});
}

TEST_F(RateUsRules, WaitsAfterACrashAndAfterAPrompt) {
  SetRemoteConfig(R"({"rate_us_impression":"2, 1"})");
  const auto setCrashAge = [](double days) {
    test::ReplaceNativeMethod("com.zorvane.ads.engine.AdsPlugin", "GetLastCrashTimeInterval",
                              static_cast<std::int64_t>(days * kDay));
  };
  StartRateUs();
  setCrashAge(2.9);
  EXPECT_FALSE(Win());
  EXPECT_EQ(LastRefusal(), "[crash]");

  setCrashAge(3.1);
  EXPECT_EQ(Play("WWWWWWW"), std::vector{2});
  EXPECT_EQ(LastRefusal(), "[days_after_rate]");
  EXPECT_EQ(Play("W"), std::vector{9});
}

TEST_F(RateUsRules, AnAnswerHoldsUntilThePromptIsAskedForUnlessItBecameImpossible) {
  SetRemoteConfig(R"({"rate_us_impression":"1"})");
  StartRateUs();
  EXPECT_FALSE(Rules().NeedShowRateUs().Result);
  EXPECT_FALSE(Win());

  EXPECT_TRUE(Rules().NeedShowRateUs().Result);
  SetRemoteConfig(R"({"rate_us_impression":"1","rate_us_enabled":0})");
  EXPECT_FALSE(Rules().NeedShowRateUs().Result);
}

TEST_F(RateUsRules, SurvivesBrokenStoredAndRemoteValues) {
  const char* const remotes[] = {
      R"({"rate_us_prev_level_counted":-5,"rate_us_impression":"1,"})",
      R"({"rate_us_prev_level_counted":2147483647,"rate_us_impression":"1,x"})",
  };
  for (const char* remote : remotes) {
    for (const char* time : {"yesterday", "4611686018427387903"}) {
      SCOPED_TRACE(std::string(remote) + time);
      Store().DeleteAll();
      Store().SetValue(kFailuresKey, "{\"Array\":[1,");
      Store().SetValue("rate_time", time);
      SetRemoteConfig(remote);
      StartRateUs();
      EXPECT_EQ(Play("WWW"), std::vector{3});
    }
  }

  SetRemoteConfig(R"({"rate_us_days_after_rate":2147483647})");
  EXPECT_TRUE(Play("WWWWWWWW").empty());
  EXPECT_EQ(LastRefusal(), "[days_after_rate]");
}

TEST_F(RateUsRules, TakesOverTheStateOfAnEarlierPrompt) {
  StartRateUs();
  RateUs().MigrateFromCustomRate(
      RateUsMigrationData{.SuccessCounter = 9,
                          .ActualImpressionIndex = 1,
                          .FailedCounter = FailedCounter{{1}},
                          .TimeAfterShowingRate = core::ZTime::Now().AddDays(-1).ToBinary()});
  EXPECT_FALSE(Win());
  EXPECT_EQ(LastRefusal(), "[level_failed,days_after_rate]");
  Skip(5 * kDay);
  EXPECT_EQ(Play("W"), std::vector{11});
}

}  // namespace
}  // namespace tessaly::prompts
