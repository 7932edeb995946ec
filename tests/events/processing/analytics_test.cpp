/*
 * Checks the JSON that the analytics calls write: the order of parameters, the spelling of enums,
 * flags and lists, and what stands in for an absent value. A test sends a report through a static
 * call, then reads the captured event back by its name, either as whole JSON or field by field.
 * Comparing the whole string also pins the order of the fields. Reports about the framework itself
 * are checked apart, because they carry its own module name and version and no event's identity.
 */
#include <gtest/gtest.h>

#include "events/processing/analytics/events_core_analytics.h"
#include "support/events/test_event_type.h"
#include "support/platform/plugins_test.h"

namespace tessaly::events {
namespace {

using Analytics = EventsCoreAnalytics;

class EventsAnalytics : public test::PluginsTest {
 public:
  // Index 0 is the first event captured under the name, so a test that sends one name twice must
  // index the list itself, as the second lo_screen report below does.
  static test::AnalyticsEvent Last(std::string_view name) { return test::AnalyticsEvents(name).at(0); }

  AnalyticsEventMeta meta{"ev_7", 7, "holiday", "2.0.0"};
};

TEST_F(EventsAnalytics, ParametersComeInTheirOrderAndAdditionsNeverReplaceThem) {
  // The addition "uid" collides with the uid of the meta: 7 stays, 99 is dropped, and "extra" goes
  // after module_ver.
  Analytics::Screen(meta, Analytics::EventScreenType::ge_screen, Analytics::OpenPlacement::g_startscreen, 3,
                    {{"uid", 99}, {"extra", "x"}});
  EXPECT_EQ(Last("lo_screen").json,
            R"({"id":"ev_7","uid":7,"lo_type":"holiday","type":"ge_screen","placement":"g_startscreen",)"
            R"("segment_id":3,"module_ver":"2.0.0","extra":"x"})");

  // An absent placement is still written, as an empty string, so the field is present in both
  // lo_screen reports.
  Analytics::Screen(meta, EventsAlertPopupType::NoInternet, std::nullopt, 0);
  EXPECT_EQ(test::AnalyticsEvents("lo_screen").at(1)["type"], "g_event_no_connection");
  EXPECT_EQ(test::AnalyticsEvents("lo_screen").at(1)["placement"], "");
}

TEST_F(EventsAnalytics, ValuesAreWrittenAsTheReportsExpect) {
  Analytics::ShowBanner(Analytics::EventShowState::ready, "ev_7", 7, "holiday", 0, "", "2.0.0");
  EXPECT_EQ(Last("lo_show_banner")["type"], "standard");

  // The flag true is written as the number 1 here, while the download report below writes its flag
  // as the text "true".
  Analytics::Deeplink(std::nullopt, 7, "holiday", "tessaly://preparation", true, "2.0.0");
  EXPECT_NE(Last("lo_deeplink").json.find(R"("id":"","uid":7)"), std::string::npos);
  EXPECT_NE(Last("lo_deeplink").json.find(R"("result":1,)"), std::string::npos);

  // The message opens with the award number and then adds the rewards as type:amount, parted by
  // commas.
  Analytics::RewardClaim(meta, 0, 5, 15, {{EventsRewardType::Coins, 50}});
  EXPECT_EQ(Last("lo_reward_claim")["message"], "award:15,Coins:50");

  EventPlayRequest request;
  request.EventAnalyticsId = "ev_7";
  request.EventId = 7;
  // The ordered map keeps insertion order, so "hint" stays ahead of "bomb"; sorting by key would
  // swap them.
  Analytics::LevelFinish(request, meta, 0, 1, base::OrderedMap<std::string, std::string>{{"hint", "2"}, {"bomb", "1"}},
                         30);
  EXPECT_EQ(Last("lo_level_finish")["boosters"], "hint:2,bomb:1");

  Analytics::DownloadSuccess(meta, 1.5f, EventPackageType::Localization, true);
  EXPECT_EQ(Last("lo_package_download_success")["category"], "localization");
  EXPECT_EQ(Last("lo_package_download_success")["update"], "true");

  // "new" and "continue" are C++ keywords, hence the trailing underscore in the enumerators, which
  // must not reach the report.
  Analytics::EventStateChanged(Analytics::EventState::new_, meta, 0, std::nullopt);
  EXPECT_EQ(Last("lo_state")["state"], "new");
  Analytics::ScreenAction(meta, Analytics::EventScreenType::g_event_win, Analytics::ScreenActionType::continue_, 0);
  EXPECT_EQ(Last("lo_screen_action")["action"], "continue");

  test::TestEventType type;
  Analytics::AvailabilityChanged(type, false);
  EXPECT_EQ(Last("lo_availability").json, R"({"lo_type":"holiday","state":"off","result":"off","module_ver":"2.0.0"})");
}

TEST_F(EventsAnalytics, TheFrameworksOwnReportsNameNoEvent) {
  Analytics::GameHandledExceptionInternal("config", Analytics::ExceptionReason::invalid_value, "", "event is null");
  EXPECT_EQ(test::HandledExceptions().at(0).json,
            R"({"module":"events.core","version":"1.4.0","source":"config","reason":"invalid_value",)"
            R"("message":"event is null"})");

  // Without an event the id is empty and uid is 0, lo_type takes the module name, and the absent
  // url becomes an empty string.
  Analytics::DownloadError("config", "TimeOut", "-1", std::nullopt);
  EXPECT_EQ(Last("lo_download_error").json,
            R"({"id":"","uid":0,"lo_type":"events.core","object":"config","reason":"TimeOut","message":"-1",)"
            R"("url":"","module_ver":"1.4.0"})");
}

}  // namespace
}  // namespace tessaly::events
