/*
 * Drives the event's banner in the menu through whole launches, checking its countdown, its
 * analytics reports, the packages behind it and what a tap does. Each test boots to the menu and
 * waits for the banner before touching the event, since the helpers dereference both. Tests of the
 * opening then subscribe to the banner, tap it and compare the recorded reason and delay. The
 * others move the clock, relaunch against changed backend data or remove the banner, and check
 * what remains.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "backend/containers.h"
#include "base/files.h"

#include "core/extensions/date_times.h"
#include "core/utils/z_time.h"
#include "engine/canvas/bounds.h"
#include "engine/scene/template.h"
#include "engine/text/text_graphic.h"
#include "events/framework/records/master_config.h"
#include "events/processing/public_api/sub_controller_public_api.h"
#include "events/ui/common_ui_timer.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "shell/features/i_events_core_facade.h"
#include "support/app/preparation_journey.h"
#include "support/engine/pointer.h"

namespace tessaly::shell {
namespace {

using namespace test;
using events::PackageCallbackReason;

// Holds the state that the opening tests share: the tap's moment and the openings recorded since.
// `WatchOpenings` has to come before `TapBanner`, as an opening that fires during the tap would
// otherwise be missed.
class PreparationBannerJourney : public PreparationJourney {
 public:
  /// The reasons the banner hands to the screen's door, with the clock's seconds since the tap.
  struct Opening {
    PackageCallbackReason reason;
    double afterTap;
  };

  // Listens to the banner on screen at the time of the call only. The handler reads `tappedAt`
  // when it fires, not when it is subscribed, so the tap may come later.
  void WatchOpenings() {
    Banner()->OpeningEventScreen.Subscribe([this](PackageCallbackReason reason) {
      openings.push_back(Opening{reason, Seconds() - tappedAt});
    });
  }
  void TapBanner() {
    BringBannerIntoView();
    // Taken after the banner is brought into view, so that moving there doesn't count, and before
    // the tap, so that an opening within the tap itself gets a delay from the right moment.
    tappedAt = Seconds();
    // Where a player would: on its call to action.
    Tap(*Banner()->PlayButton());
  }
  // Removes the resources package from the running event, so the next tap has to fetch it. A
  // failed assertion here leaves only this helper, and the test goes on.
  void DeleteResources() {
    preparation_event::PackagesController& packages = Event()->Packages();
    packages.RemovePackage(packages.CurrentPackage(events::EventPackageType::Resources));
    ASSERT_FALSE(packages.AreResourcesAndLevelsLoaded());
  }
  double Seconds() { return std::chrono::duration<double>(Clock().Elapsed()).count(); }
  // Asks about the whole hierarchy: a timer whose parent is hidden counts as hidden too.
  static bool IsCountdownShown() { return Banner()->Timer()->GetNode().IsActiveInHierarchy(); }
  static std::string Countdown() {
    return Banner()->Timer()->GetNode().GetComponentInChildren<engine::TextGraphic>()->Text();
  }

  /// The event's saved state, configuration and packages record, as the files of their folders ("ID_backNN").
  static std::vector<std::string> EventFiles(std::uint32_t eventId) {
    const std::filesystem::path root = Controller().Files().Root() / "events";
    std::vector<std::string> found;
    for (const auto& folder : {root, root / "event_configs", root / "event_packages"}) {
      // A folder may not exist, and iterating a missing one would throw.
      if (!std::filesystem::exists(folder)) continue;
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Compares the whole part before the first underscore, so event 101 takes "101_back01" but
        // not "1011_back01". A name without an underscore is compared whole.
        if (entry.is_regular_file() && name.substr(0, name.find('_')) == std::to_string(eventId)) {
          found.push_back(std::filesystem::relative(entry.path(), root).string());
        }
      }
    }
    return found;
  }

  std::vector<Opening> openings;
  double tappedAt = 0;
};

TEST_F(PreparationBannerJourney, AFreshDataFolderShowsTheBannerCountingDownToTheEventsEnd) {
  BootToMenu();
  AwaitBanner();
  const auto event = Event();
  ASSERT_TRUE(event);
  const std::uint32_t start = event->EventData().StartTime();
  EXPECT_EQ(event->EventData().FinishTime(), start + event->Config().Meta->DurationSec);
  EXPECT_TRUE(IsCountdownShown());
  EXPECT_TRUE(Banner()->Timer()->IsRunning());
  // Fourteen days from the start, less what has passed: days and hours.
  EXPECT_NE(Countdown().find('d'), std::string::npos) << Countdown();
  // In its pill the clock and the text keep a gap, and the pill holds both with room to spare.
  const engine::Node& pill = Banner()->Timer()->GetNode();
  const engine::Rect clock = engine::WorldBoundsOf(*pill.Find("icon"));
  const engine::Rect text = engine::WorldBoundsOf(*pill.Find("text"));
  const engine::Rect around = engine::WorldBoundsOf(pill);
  // The gaps are in the pill's own units, scaled to the world's: at a scale of 0.5, the 4 units
  // asked for here are 2 in world bounds.
  EXPECT_GE(text.x - clock.Max().x, 4 * pill.WorldScale().x);
  EXPECT_GE(clock.x - around.x, 6 * pill.WorldScale().x);
  EXPECT_GE(around.Max().x - text.Max().x, 6 * pill.WorldScale().x);

  std::vector<std::string> states;
  for (const auto& report : AnalyticsEvents("lo_state")) states.push_back(report["state"]);
  // Stops the test before `front` and `back` could read an empty list.
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(states.front(), "new");
  EXPECT_EQ(states.back(), "active");
  const auto waits = AnalyticsEvents("lo_state");
  EXPECT_TRUE(std::ranges::any_of(waits, [](const AnalyticsEvent& report) {
    return report["state"] == "wait" && report["message"].starts_with("wait_condition,");
  }));
  const auto shown = AnalyticsEvents("lo_show_banner");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["state"], "ready");
  EXPECT_EQ(shown[0]["type"], "standard");
}

TEST_F(PreparationBannerJourney, TheEventsLevelsStayValidatedAtEveryLaunchOnlineOrOffline) {
  // Looks up the service and the event afresh at each call, because the test relaunches between
  // calls. Without either one the answer is false, not a crash.
  const auto isValidated = [] {
    const auto api = Service<IEventsCoreFacade>().PublicApi();
    return api && Event() && api->Events.IsEventLevelsValidated(101, Event()->EventId());
  };
  BootToMenu();
  AwaitBanner();
  EXPECT_TRUE(isValidated());
  for (const bool offline : {false, true}) {
    // Set before the relaunch, so that the whole launch runs under it. The last round leaves the
    // game offline.
    Options.isOffline = offline;
    Relaunch();
    AwaitBanner();
    EXPECT_TRUE(Event()->Packages().Data().Flag(preparation_event::PreparationEventPackagesFlags::BalanceSet));
    EXPECT_TRUE(isValidated()) << (offline ? "offline" : "online");
  }

  // Then the backend drops the edition: the event leaves as one that left the configuration, and its files with it.
  const std::uint32_t id = Event()->EventId();
  // Without this, the later checks for no files would pass even if none had ever been written.
  EXPECT_FALSE(EventFiles(id).empty());
  // The loop ended offline, and the changed configuration has to be fetched from the backend.
  Options.isOffline = false;
  events::MasterConfig none;
  // Marks the configuration as a successful answer, so that the event's absence from it counts as
  // its removal.
  none.Success = true;
  base::ReplaceFile(Backend().DataFolder() / "events" / "master_config", backend::WriteContainer(none));
  Relaunch();
  RunUntil([&] { return !Controller().Processor().GetEvent(id); }, 30);
  const auto states = AnalyticsEvents("lo_state");
  EXPECT_TRUE(std::ranges::any_of(states, [&](const AnalyticsEvent& report) {
    return report["uid"] == std::to_string(id) && report["state"] == "disappeared";
  }));
  EXPECT_EQ(EventFiles(id), std::vector<std::string>{});
  // One more launch shows that nothing writes the files back.
  Relaunch();
  RunSeconds(5);
  EXPECT_EQ(EventFiles(id), std::vector<std::string>{}) << "and they stay gone";
  EXPECT_FALSE(Banner());
}

TEST_F(PreparationBannerJourney, ATapWithEveryPackageOnTheDeviceOpensAtOnce) {
  BootToMenu();
  AwaitBanner();
  WatchOpenings();
  TapBanner();
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].reason, PackageCallbackReason::Success);
  EXPECT_LT(openings[0].afterTap, 0.2);
  EXPECT_TRUE(AnalyticsEvents("lo_show_loading").empty());
}

TEST_F(PreparationBannerJourney, WithoutTheResourcesATapFetchesThemBehindTheLoadingScreenForASecondAtLeast) {
  BootToMenu();
  AwaitBanner();
  DeleteResources();
  WatchOpenings();
  TapBanner();
  EXPECT_EQ(AnalyticsEvents("lo_show_loading").size(), 1u);
  RunUntil([&] { return !openings.empty(); });
  EXPECT_EQ(openings[0].reason, PackageCallbackReason::Success);
  // A fetch of 0.1 seconds still opens no sooner than 1.0 after the tap, and the next check leaves
  // 0.2 for frames.
  EXPECT_GE(openings[0].afterTap, 1.0);
  EXPECT_LT(openings[0].afterTap, 1.2) << "the fetch is quick, so the minimum time decides";
  EXPECT_TRUE(Event()->Packages().AreResourcesAndLevelsLoaded());
}

TEST_F(PreparationBannerJourney, TheDelayedOpeningDoesNothingOnceTheBannerHasGone) {
  BootToMenu();
  AwaitBanner();
  DeleteResources();
  WatchOpenings();
  TapBanner();
  // Waits for the fetch to finish, so that only the rest of the minimum time stands between the
  // tap and the opening.
  RunUntil([&] { return Event()->Packages().AreResourcesAndLevelsLoaded(); });
  // Within the minimum time the menu drops the banner, as it does when the event leaves.
  Banner()->Holder()->DoDestroy();
  // Longer than the minimum time of one second, so a delayed opening that was still pending would
  // have fired by now.
  RunSeconds(2);
  EXPECT_TRUE(openings.empty());
}

TEST_F(PreparationBannerJourney, ABannerMadeForAnEventNoLongerListedStaysInert) {
  BootToMenu();
  AwaitBanner();
  const auto copy = base::Ref<preparation_event::EventPreparationBanner>(
      &engine::Instantiate(*Banner(), Banner()->GetNode().Parent()));
  // The offset gives an id that the running event doesn't have, so the copy finds no event.
  copy->Configure(nullptr, Event()->EventId() + 1000);
  EXPECT_FALSE(copy->Event());
  bool isDone = false;
  copy->Show([&] { isDone = true; });
  // Checked with no frame run in between: even with nothing to show, `Show` calls back before it
  // returns, so its caller isn't left waiting.
  EXPECT_TRUE(isDone);
  copy->Subscribe();
  copy->OpeningEventScreen.Subscribe([](PackageCallbackReason) { ADD_FAILURE() << "an inert banner opened"; });
  Tap(copy->GetNode());
  RunSeconds(1);
}

TEST_F(PreparationBannerJourney, PastTheFinishTheBannerShowsNoCountdown) {
  BootToMenu();
  AwaitBanner();
  const auto event = Event();
  // The time left plus a minute: with 100 seconds to go, the clock skips 160 and lands 60 past the
  // finish.
  Skip(event->EventData().FinishTime() - core::ToUnixTimestamp(core::ZTime::Now()) + 60);
  RunSeconds(2);
  // The banner outlives the finish, so the checks below are about a banner that is still there
  // without its countdown.
  ASSERT_EQ(event->State(), preparation_event::PreparationEventState::Finished);
  ASSERT_TRUE(Banner());
  EXPECT_FALSE(IsCountdownShown());
  EXPECT_FALSE(Banner()->Timer()->IsRunning());
  // And so when the menu shows it again.
  Banner()->Show(nullptr);
  EXPECT_FALSE(IsCountdownShown());
}

}  // namespace
}  // namespace tessaly::shell
