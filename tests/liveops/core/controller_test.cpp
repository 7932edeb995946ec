/*
 * Runs the live-ops controller against a test backend and watches it from outside: by the HTTP
 * calls it makes, the analytics it sends and the event it has current. Launch starts a run and
 * Settle lets time pass, so retries are tested by counting calls after chosen waits. Failure rules
 * are set before Launch, as the first requests go out soon after it. The last tests take the
 * deeplink parser and the step chain on their own, without a launch.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "liveops/core/live_ops_chain.h"
#include "liveops/core/live_ops_deeplink.h"
#include "liveops/core/live_ops_notifier.h"
#include "liveops/model/live_ops_event.h"
#include "support/liveops/live_ops_test.h"
#include "support/platform/analytics_events.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using testing::ElementsAre;

using LiveOpsController_ = LiveOpsTest;

/// The config requests of this run, in order.
std::vector<engine::HttpCall> ConfigCalls(TestBackend& backend) {
  std::vector<engine::HttpCall> calls;
  for (std::size_t i = 0; i < backend.Http().Count(); ++i) {
    if (backend.Http().Call(i).url.find("/liveops/api/v1/event") != std::string::npos) {
      calls.push_back(backend.Http().Call(i));
    }
  }
  return calls;
}

TEST_F(LiveOpsController_, OnlyAClientWithoutATagAnnouncesItselfAndTheQueryNamesTheShownEvent) {
  Launch();
  Settle();
  auto calls = ConfigCalls(backend);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, std::string(TestBackend::kAddress) + "/liveops/api/v1/event?banner_type=standard");
  EXPECT_EQ(calls[0].headers.Find("etag"), "new");
  EXPECT_EQ(calls[0].headers.Find("x-zor-zaid"), "100100");
  EXPECT_EQ(calls[0].headers.Find("x-zor-module-version"), "3.0.5");

  // Marks the event as shown, which puts its id into the next run's query as cached.
  Current()->SetCustomValue(progress_keys::BannerShown, "1");
  Launch();
  Settle();
  calls = ConfigCalls(backend);
  // The count starts over with a launch, so this is the second run's single request.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].url, std::string(TestBackend::kAddress) + "/liveops/api/v1/event?cached=" +
                              std::to_string(Current()->Id()) + "&banner_type=standard");
  EXPECT_FALSE(calls[0].headers.Find("etag"));
}

TEST_F(LiveOpsController_, AFailingConfigIsAskedFiveTimesASessionAndAgainAtTheNext) {
  SetFailures("/liveops/api/v1/event status 500\n");
  Launch();
  Settle(1);
  std::vector<std::size_t> counts{ConfigCalls(backend).size()};
  // The first four waits let one retry through each: 30, 60, 120 and 300 seconds give calls two to
  // five, and after another 600 there is still no sixth.
  for (const double wait : {30, 60, 120, 300, 600}) {
    Settle(wait);
    counts.push_back(ConfigCalls(backend).size());
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5, 5));
  // Only the first failure of the series is reported.
  EXPECT_EQ(AnalyticsEvents("liveops_download_error").size(), 1u);
  // A new session opens a new series of tries.
  sender->SessionChanged.Raise();
  Settle(1);
  EXPECT_EQ(ConfigCalls(backend).size(), 6u);
}

TEST_F(LiveOpsController_, APackThatNeverComesIsTriedFiveTimesOnAlternateCdnsAndTheNextEventGoesOn) {
  SetFailures("/liveops/cdn/* status 404\n");
  Launch();
  Settle(1);
  // Counted by file name, so tries at both bases are added up.
  const auto tries = [&] { return CountCalls("map_banner.bundle"); };
  std::vector<int> counts{tries()};
  for (const double wait : {30, 60, 120, 300}) {
    Settle(wait);
    counts.push_back(tries());
  }
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5));
  // Each failure moved to the other base.
  std::vector<std::string> bases;
  for (std::size_t i = 0; i < backend.Http().Count(); ++i) {
    const std::string& url = backend.Http().Call(i).url;
    // The one character after /cdn/ names the base.
    if (url.ends_with("map_banner.bundle")) bases.push_back(url.substr(url.find("/cdn/") + 5, 1));
  }
  EXPECT_THAT(bases, ElementsAre("a", "b", "a", "b", "a"));
  // The map's entry has failed; the postcard's packs are asked for next.
  EXPECT_GT(CountCalls("postcard_resources.bundle"), 0);
  EXPECT_EQ(tries(), 5);
}

TEST_F(LiveOpsController_, APackWhoseConnectionIsLostWaitsItsDelayAgainAndAgainWithoutUsingUpATry) {
  // Just one reply fails; what keeps the pack back after that is the lost connection.
  SetFailures("/liveops/cdn/* status 404 times 1\n");
  Launch();
  Settle(1);
  const auto tries = [&] { return CountCalls("map_banner.bundle"); };
  ASSERT_EQ(tries(), 1);
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  // Far longer than the four tries would last if each offline retry used one up (30 + 60 + 120 + 300 s).
  Settle(600);
  EXPECT_EQ(tries(), 1);
  // The next event's packs are not asked for, so the map has not been given up.
  EXPECT_EQ(CountCalls("postcard_resources.bundle"), 0);
  engine::Device::SetReachability(engine::NetworkReachability::LocalNetwork);
  // The wait stays that of the one counted failure.
  Settle(61);
  EXPECT_EQ(tries(), 2);
  ASSERT_TRUE(Current());
  EXPECT_TRUE(Current()->CanShowFullUi());
}

TEST_F(LiveOpsController_, WithoutAnEventNothingOpensAndTheLinkIsStillReported) {
  SetFailures("/liveops/api/v1/event status 500\n");
  Launch();
  Settle();
  ASSERT_FALSE(Current());
  EXPECT_FALSE(Controller().OpenLiveOpsFromBanner());
  EXPECT_FALSE(Controller().OpenLiveOpsScreenFromDeeplink("tessaly://liveops?eventid=12"));
  // A '?' before the target's start: the link is no live-ops link, and nothing fails.
  EXPECT_FALSE(Controller().OpenLiveOpsScreenFromDeeplink("te?ssaly://liveops"));
  const auto reports = AnalyticsEvents("liveops_deeplink");
  // Two links were tried and both are reported with 0, even the malformed one; the banner sends no
  // such report.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["result"] + reports[1]["result"], "00");
  EXPECT_EQ(Controller().GetTotalLevelsCount(), -1);
  std::optional<std::string> value;
  EXPECT_FALSE(Controller().GetCustomValue(77, "GeScreen", value));
  // The first call creates the key without a value and returns true, the second changes nothing
  // and returns false. From then on the key is found.
  EXPECT_TRUE(Controller().SetCustomValue(77, "GeScreen", std::nullopt));
  EXPECT_FALSE(Controller().SetCustomValue(77, "GeScreen", std::nullopt));
  EXPECT_TRUE(Controller().GetCustomValue(77, "GeScreen", value));
  EXPECT_THROW(Controller().GetPackFileByEventId(1, LiveOpsResourceType::Banner), base::ArgumentOutOfRangeError);
}

TEST_F(LiveOpsController_, AStartedEventsScreenOpensThroughTheScreensOpener) {
  Launch();
  Settle();
  std::vector<LiveOpsScreenPlacement> opened;
  // Takes the place of the screen and notes where each request came from.
  Controller().SetEventScreenOpener([&](const EventScreenSettings& settings) {
    opened.push_back(settings.OpenPlacement);
    return true;
  });
  EXPECT_TRUE(
      Controller().OpenLiveOpsScreenFromDeeplink("tessaly://liveops?eventid=" + std::to_string(Current()->Id())));
  EXPECT_FALSE(Controller().OpenLiveOpsScreenFromDeeplink("tessaly://liveops?eventid=1"));
  // The current event is a themed one, so a link for universal events is refused and the opener is
  // not called.
  EXPECT_FALSE(Controller().OpenLiveOpsScreenFromDeeplink("tessaly://liveops?eventtype=universal"));
  EXPECT_TRUE(Controller().OpenLiveOpsScreenFromDeeplink("tessaly://liveops?eventtype=themed"));
  Controller().OpenLiveOpsScreenFromWinScreen();
  EXPECT_THAT(opened, ElementsAre(LiveOpsScreenPlacement::Deeplink, LiveOpsScreenPlacement::Deeplink,
                                  LiveOpsScreenPlacement::WinScreen));
}

TEST_F(LiveOpsController_, WhatIsMadeInTheModulesWindowsFindsItsServicesAndNothingElseDoes) {
  Launch();
  auto* windows = dynamic_cast<ui::WindowsManager*>(Controller().WindowsManager().Get());
  ASSERT_TRUE(windows);
  engine::Node& window = engine::Node::Create("window");
  window.SetParent(&windows->GetNode(), engine::Keep::Local);
  // Two levels below the windows node, so the services have to be found by way of the parents, not
  // just on the node itself.
  engine::Node& widget = engine::Node::Create("widget");
  widget.SetParent(&window, engine::Keep::Local);
  const LiveOpsServices* services = LiveOpsServicesRoot::Of(widget);
  ASSERT_TRUE(services);
  EXPECT_EQ(services->Controller.Get(), &Controller());
  EXPECT_EQ(services->WindowsManager.Get(), Controller().WindowsManager().Get());
  EXPECT_TRUE(services->Timers && services->Localization);
  EXPECT_FALSE(LiveOpsServicesRoot::Of(engine::Node::Create("elsewhere")));
}

TEST_F(LiveOpsController_, ARewardOfTheMapGoesToTheHostAndAnAwardToTheAwards) {
  Launch();
  Settle();
  std::vector<LiveOpsRewardItem_v3> granted;
  // Collects across calls, so the rewards are compared in the order they were granted, however
  // they were grouped.
  Controller().ApplyReward.Subscribe(
      [&](std::int32_t, const auto& rewards) { granted.insert(granted.end(), rewards.begin(), rewards.end()); });
  for (const std::string_view level : {"m01", "m02", "m03", "m04"}) Current()->SetLevelComplete(level);
  EXPECT_THAT(granted, ElementsAre(LiveOpsRewardItem_v3{0, LiveOpsRewardType::Hint, 1},
                                   LiveOpsRewardItem_v3{2001, LiveOpsRewardType::Medal, 1}));
}

TEST_F(LiveOpsController_, NotificationsOfAnEventFallOnTheirDaysAndShareNoTime) {
  Launch();
  Settle();
  ASSERT_TRUE(Current());
  // The test clock is noon on the map's first day, which began at midnight.
  const auto times = [&] {
    std::vector<std::string> list;
    const auto notifications = Controller().Notifier()->GetNotifications();
    for (const NotificationData& data : notifications.value()) {
      list.push_back(data.TimeToShow.ToString("dd HH:mm") + " " + std::to_string(data.Priority));
    }
    return list;
  };
  // Listed by falling priority, not by date: 5, 3, 2, 1.
  EXPECT_THAT(times(), ElementsAre("15 18:58 5", "16 18:58 3", "19 18:58 2", "17 18:58 1"));
  // With these two keys set, the entry of priority 5 on the 15th goes and one of priority 4 on the
  // 21st takes its place; the other three stay.
  Current()->SetCustomValue(progress_keys::HasDoneLevels);
  Current()->SetCustomValue(progress_keys::GeScreen);
  EXPECT_THAT(times(), ElementsAre("21 18:58 4", "16 18:58 3", "19 18:58 2", "17 18:58 1"));
}

TEST(LiveOpsDeeplinkTest, ParametersReadByNameOrNumberInAnyCase) {
  const auto link = LiveOpsDeeplink::Parse("APP://LiveOps?eventid=12&eventtype=Themed");
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->IsLiveOpsLink());
  std::int32_t id = 0;
  LiveOpsDeeplinkType type;
  EXPECT_TRUE(link->IsEventIdParameter(id) && id == 12);
  EXPECT_TRUE(link->IsEventTypeParameter(type) && type == LiveOpsDeeplinkType::themed);
  // The https scheme is refused at parsing, while the link with no parameters below parses and
  // merely fails to give an id.
  EXPECT_FALSE(LiveOpsDeeplink::Parse("https://liveops?eventid=1"));
  const auto bare = LiveOpsDeeplink::Parse("app://liveops?");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->IsEventIdParameter(id));
  // The failed read has put the id back to 0 from the 12 found earlier.
  EXPECT_EQ(id, 0);
  const auto numbered = LiveOpsDeeplink::Parse("app://universal?eventtype=2&eventid=x");
  // An event type may be given by number, here 2 for universal, but an id has to be a number, so x
  // fails.
  EXPECT_TRUE(numbered->IsEventTypeParameter(type) && type == LiveOpsDeeplinkType::universal);
  EXPECT_FALSE(numbered->IsEventIdParameter(id));
}

TEST(LiveOpsChainTest, AStepThatFailsEndsTheChainWithItsError) {
  LiveOpsChain chain;
  std::vector<int> ran;
  for (int step = 1; step <= 3; ++step) {
    chain.Add([&ran, step](LiveOpsChain::Result done) {
      ran.push_back(step);
      // Null passes on to the next step; an error ends the chain, so step 3 does not run and the
      // error reaches the callback given to Start.
      done(step == 2 ? std::make_shared<core::MessageFallbackData>("second") : nullptr);
    });
  }
  std::shared_ptr<core::IFallbackData> result;
  chain.Start([&](std::shared_ptr<core::IFallbackData> error) { result = std::move(error); });
  EXPECT_THAT(ran, ElementsAre(1, 2));
  ASSERT_TRUE(result);
  EXPECT_EQ(dynamic_cast<core::MessageFallbackData&>(*result).Message, "second");
  EXPECT_FALSE(chain.IsRunning());
}

}  // namespace
}  // namespace tessaly::test
