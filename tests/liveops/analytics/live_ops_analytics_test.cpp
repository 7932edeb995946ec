/*
 * Tests the analytics in two roles: it sends events as JSON, and it keeps a stored log of how far
 * each live-ops event has come. Both go through static functions over one shared state, so the
 * fixture initializes it with a store and resets it afterwards. A state report is sent even when
 * the log does not change, and ConfigUpdated compares the log with a new config to find events
 * that were added or have vanished.
 */
#include <gmock/gmock.h>

#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/model/live_ops_rewards.h"
#include "liveops/model/pack_id.h"
#include "support/liveops/live_ops_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using State = AnalyticsEventState;
using ::testing::ElementsAre;

class LiveOpsAnalyticsTest : public LiveOpsTest {
 protected:
  LiveOpsAnalyticsTest() {
    LiveOpsAnalytics::Initialize(store, nullptr);
    // Drops what was sent during set-up, so the tests count their own events.
    ClearAnalyticsEvents();
  }
  ~LiveOpsAnalyticsTest() override { LiveOpsAnalytics::Reset(); }

  /// Each "liveops_state" sent: uid, state and message.
  static std::vector<std::string> States() {
    std::vector<std::string> states;
    for (const AnalyticsEvent& event : AnalyticsEvents("liveops_state")) {
      states.push_back(event["uid"] + " " + event["state"] + " " + event["message"]);
    }
    return states;
  }

  static LiveOpsEventConfig Entry(std::int32_t id, std::string_view startDate) {
    LiveOpsEventConfig entry;
    entry.id = id;
    entry.analytics_id = "event_" + std::to_string(id);
    entry.duration = 3600;
    entry.conditions.emplace();
    // Without a start date the entry gets no finish date in the log, which later decides how it
    // ends.
    if (!startDate.empty()) (*entry.conditions)["start_date"] = std::string(startDate);
    return entry;
  }

  /// The log as a new process reads it from the store.
  LiveOpsStateData Stored() {
    LiveOpsAnalytics::Initialize(store, nullptr);
    return LiveOpsAnalytics::EventStates();
  }

  // Member initializers run before the constructor's body, so the store is ready when Initialize
  // takes it.
  std::shared_ptr<core::IDataProvider> store =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
};

TEST_F(LiveOpsAnalyticsTest, ReportsCarryTheEventsHeadAndTheirParametersInOrder) {
  // The -1 leaves segment_id out of the report, while the 0 given to the level finish below is
  // written.
  LiveOpsAnalytics::LiveOpsOnBoarding("map_w1", 7, "3.2", 6, -1);
  LiveOpsAnalytics::SendLiveOpsState("map_w1", 7, State::state_wait, 2, "");
  LiveOpsAnalytics::LiveopsValidationError("map_w1", 7, FailReason::content, "wrong_resources");
  LiveOpsAnalytics::LiveopsDownloadError("map_w1", 7, FailReason::server, "404 Not Found", 1.5);
  // The medal is written with its Id and the hint, which is given none, with its Data.
  LiveOpsAnalytics::LiveOpsApplyRewards(
      "map_w1", 7,
      {{.Id = 7, .Type = LiveOpsRewardType::Medal, .Data = 1}, {.Type = LiveOpsRewardType::Hint, .Data = 3}});
  // 5,000,000 bytes are reported as 4: divided by 1,048,576 they make 4.77, cut to a whole number.
  LiveOpsAnalytics::LiveopsPackageDownloadSuccess("map_w1", 7, 2, 5'000'000, "a/levels.zvr",
                                                  LiveOpsResourceType::LevelsPack, false);
  LiveOpsAnalytics::LiveOpsLevelFinish("map_w1", 7, 3, "m03", 2, 41, std::map<std::string, std::string>{{"hint", "1"}},
                                       {1, 3}, 0);
  LiveOpsAnalytics::LiveopsDeeplink("tessaly://liveops?eventid=7", true);

  const std::string head = R"({"id":"map_w1","uid":7,"module_ver":"3.0.5")";
  std::vector<std::string> sent;
  for (const AnalyticsEvent& event : AnalyticsEvents()) sent.push_back(event.name + " " + event.json);
  EXPECT_THAT(
      sent,
      ElementsAre("liveops_onboarding " + head + R"(,"step":"3.2","total_steps":6})",
                  "liveops_state " + head + R"(,"state":"wait","segment_id":2})",
                  "liveops_validation_error " + head + R"(,"reason":4,"message":"wrong_resources"})",
                  "liveops_download_error " + head + R"(,"reason":"server","time_1s":1.5,"message":"404 Not Found"})",
                  "liveops_get_reward " + head + R"(,"message":"Medal:7,Hint:3"})",
                  "liveops_package_download_success " + head +
                      R"(,"time_1s":2,"disk_space":4,"url":"a/levels.zvr","category":"levels","update":false})",
                  "liveops_level_finish " + head +
                      R"(,"level_num":3,"level_id":"m03","difficulty_level":2,"time_1s":41,"loc":"1,3",)"
                      R"("boosters":"hint:1","segment_id":0})",
                  R"(liveops_deeplink {"url":"tessaly://liveops?eventid=7","result":1,"module_ver":"3.0.5"})"));
  EXPECT_THROW(LiveOpsAnalytics::GetAnalyticsResourceType(static_cast<LiveOpsResourceType>(9)), std::out_of_range);
}

TEST_F(LiveOpsAnalyticsTest, AStateIsRecordedOnlyWhenItRisesOrItsSegmentMovesAndIsReportedEveryTime) {
  LiveOpsAnalytics::LiveOpsState("map_w1", 7, State::state_active, 0, "");
  // Wait ranks below active, so the record stays at 20, but the report goes out all the same.
  LiveOpsAnalytics::LiveOpsState("map_w1", 7, State::state_wait, 0, "selected");
  EXPECT_EQ(Stored().Events.at(0).State, 20);

  // The new segment is recorded although the state is again the lower one.
  LiveOpsAnalytics::LiveOpsState("map_w1", 7, State::state_wait, 3, "selected");
  const LiveOpsStateEventData record = Stored().Events.at(0);
  EXPECT_EQ(record.State, 20);
  EXPECT_EQ(record.SegmentId, 3);
  EXPECT_THAT(States(), ElementsAre("7 active ", "7 wait selected", "7 wait selected"));
}

TEST_F(LiveOpsAnalyticsTest, AConfigFromTheCacheAddsNewEventsAndLeavesTheVanishedAlone) {
  LiveOpsConfig config;
  config.content = {Entry(1, "2020-01-01T00:00:00Z"), Entry(2, "")};
  LiveOpsAnalytics::ConfigUpdated(store, config, true);
  // An empty config from the cache proves nothing about the events it lacks, so they are neither
  // reported nor moved.
  LiveOpsAnalytics::ConfigUpdated(store, LiveOpsConfig{}, true);

  EXPECT_THAT(States(), ElementsAre("1 new ", "2 new "));
  const LiveOpsStateData log = Stored();
  ASSERT_EQ(log.Events.size(), 2u);
  EXPECT_NE(log.Events[0].FinishDate, 0);
  EXPECT_EQ(log.Events[1].FinishDate, 0);
  EXPECT_EQ(log.Events[1].SegmentId, -1);
}

TEST_F(LiveOpsAnalyticsTest, EventsThatVanishFromTheServerAreWalkedToTheirEndOnce) {
  LiveOpsConfig config;
  // One event long over, one far in the future and one without a start date; each is treated
  // differently below.
  config.content = {Entry(1, "2020-01-01T00:00:00Z"), Entry(2, "2099-01-01T00:00:00Z"), Entry(3, "")};
  LiveOpsAnalytics::ConfigUpdated(store, config, false);
  LiveOpsAnalytics::LiveOpsState("event_1", 1, State::state_active, 0, "");
  ClearAnalyticsEvents();

  LiveOpsAnalytics::ConfigUpdated(store, LiveOpsConfig{}, false);
  // The second pass tells closed events from open ones. Events 1 and 2 are at 50 and stay silent;
  // event 3 has no dates to end it, stays at 1 and is reported again.
  LiveOpsAnalytics::ConfigUpdated(store, LiveOpsConfig{}, false);

  EXPECT_THAT(States(), ElementsAre("1 completed time", "1 finished hidden", "1 disappeared completed",
                                    "2 disappeared unpublished", "3 new unpublished", "3 new unpublished"));
  const LiveOpsStateData log = Stored();
  EXPECT_EQ(log.Events.at(0).State, 50);
  EXPECT_EQ(log.Events.at(1).State, 50);
  EXPECT_EQ(log.Events.at(2).State, 1);
}

}  // namespace
}  // namespace tessaly::test
