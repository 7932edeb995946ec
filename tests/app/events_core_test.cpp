/*
 * Checks how the events framework is hosted inside the running app: its start with the menu, the
 * level counts passed to it, its popups in the app's windows, and the two remote switches that
 * turn off the preparation event or the whole framework. Tests boot to the menu first, then reach
 * the public facade through the service lookup, or the concrete one where they need the
 * framework's controller. Remote settings have to be filled in before the boot. Effects are read
 * from the backend's call counts, the open windows and the recorded analytics.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "engine/device/device.h"
#include "engine/text/label.h"
#include "events/framework/events_controller.h"
#include "events/toolkit/banners/client_events_banners_controller.h"
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/sub_controller_ui.h"
#include "game/saving/game_profile_manager.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/events/event_preparation_feature_config.h"
#include "shell/features/events/events_core_facade.h"
#include "shell/features/events/events_core_feature_config.h"
#include "support/app/app_test.h"
#include "support/engine/scene_queries.h"
#include "support/platform/analytics_events.h"
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::shell {
namespace {

using namespace test;

class EventsCoreHosting : public AppTest {
 public:
  static IEventsCoreFacade& Door() { return Service<IEventsCoreFacade>(); }
  /// The real facade, which holds the framework's root.
  static EventsCoreFacade& Facade() { return dynamic_cast<EventsCoreFacade&>(Door()); }
  // Tests pass either a whole endpoint or just a leading part such as "/events/", which takes in
  // the calls to coord and event_core alike.
  int EventsCalls(std::string_view path) { return Backend().CountCalls(path); }
};

TEST_F(EventsCoreHosting, TheShippedConfigBindsTheRealFacadeWhichStartsBeforeTheMenu) {
  BootToMenu();
  // The pointer form of the cast gives null for another implementation, so the test fails cleanly
  // here, where the reference cast in Facade() would throw.
  ASSERT_NE(dynamic_cast<EventsCoreFacade*>(&Door()), nullptr);
  EXPECT_TRUE(Door().IsEnabled());
  EXPECT_TRUE(events::EventsController::IsInitialized());
  EXPECT_NE(Door().PublicApi(), nullptr);
  EXPECT_NE(Door().TryCreatePopUpProvider({}), nullptr);
  // The CDN list is asked at once, and the master config for the preparation event.
  EXPECT_EQ(EventsCalls("/events/api/v2/coord"), 1);
  EXPECT_GE(EventsCalls("/events/api/v2/event_core"), 1);
  // The framework's banner host sits on the carousel's content, with the preparation event's banner.
  // Found by its component: the other features' banners in the carousel have "content" nodes of their own.
  const auto host = TryFindNode("body/banners/viewport");
  ASSERT_TRUE(host);
  const auto banners = host->GetComponentInChildren<events::ClientEventsBannersController>();
  ASSERT_TRUE(banners);
  EXPECT_EQ(banners->BannersCount(), 1u);
}

TEST_F(EventsCoreHosting, OrdinaryLevelsCountForEventsButTheEventsOwnDoNot) {
  BootToMenu();
  const auto& levels = Facade().EventsController()->Managers()->AdapterLevels;
  // The count at boot is the baseline, so the expectations below hold whatever the profile started
  // with.
  const std::uint32_t before = levels->CompletedLevelsCount();
  std::vector<std::uint32_t> counts;
  levels->CompletedLevelsCountChanged.Subscribe([&](std::uint32_t count) { counts.push_back(count); });
  auto& profile = Service<game::GameProfileManager>();
  profile.AddLevelsCompleted(GameMode::Default, 1);
  profile.AddLevelsCompleted(GameMode::EventsCoreBase, 1);
  profile.AddLevelsCompleted(GameMode::DailyChallenge, 2);
  // One win in the default mode gives before + 1, the event win raises no notification, and two
  // daily wins arrive as one step to before + 3. Had the event win counted, there would be a third
  // entry and the last would be before + 4.
  EXPECT_EQ(counts, (std::vector<std::uint32_t>{before + 1, before + 3}));
}

TEST_F(EventsCoreHosting, TheStartScreenIsTheMenuWhichIsNotOpenedTwice) {
  BootToMenu();
  const auto& ui = Facade().EventsController()->Managers()->AdapterUi;
  const ui::WindowRef menu = Windows().GetTop();
  ui->OpenStartScreen();
  RunFrames(5);
  // Comparing the window itself matters: a second menu opened over the first would still pass the
  // screen name check below.
  EXPECT_EQ(Windows().GetTop(), menu);
  EXPECT_EQ(ActiveScreen(), "main_screen");
}

// The framework's templates reach the project's windows manager through the facade, on either kind of device.
TEST_F(EventsCoreHosting, TheProjectsWindowsFindTheFrameworksCommonPopupsAndAlerts) {
  for (const bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    if (tablet) {
      // The profile is changed ahead of the relaunch so that the new run starts up as a tablet.
      engine::Device::SetProfile(engine::DeviceProfile::Tablet());
      Relaunch();
    } else {
      BootToMenu();
    }
    // Looked up again on each pass, because the relaunch starts the app anew and the phone pass's
    // objects can't be relied on after it.
    const auto& ui = Facade().EventsController()->Ui();
    events::CommonFinishPopupSettings settings;
    settings.LocalizedTitle = presentation::OutsideText("Well done");
    settings.LocalizedButton = presentation::OutsideText("OK");
    EXPECT_TRUE(ui->OpenCommonFinish(settings, false));
    RunSeconds(1);
    EXPECT_TRUE(Windows().IsOpened<events::CommonFinishPopupVc>());
    EXPECT_TRUE(ui->CloseCommonFinish(true));
    RunSeconds(1);

    // Only the growth is checked, so screens logged earlier, as in the phone pass, don't matter.
    const std::size_t screensBefore = AnalyticsEvents("lo_screen").size();
    EXPECT_TRUE(
        ui->ShowAlertPopup(events::EventsAlertPopupType::NoInternet, {}, {}, "ge_screen", {}, 0, {}, false, 0, true));
    AwaitScreen("no_internet_popup");
    EXPECT_EQ(FindComponent<engine::Label>("panel/title").Text(), "No connection");
    const auto screens = AnalyticsEvents("lo_screen");
    ASSERT_EQ(screens.size(), screensBefore + 1);
    EXPECT_EQ(screens.back()["type"], "g_event_no_connection");
    Windows().Back();
    RunSeconds(1);
    // The alert must be gone before the loop goes on, so that the next pass starts from the bare
    // menu.
    EXPECT_FALSE(Windows().IsOpened<ui::ZorPopupController>());
  }
}

TEST_F(EventsCoreHosting, ThePreparationEventGetsTheShippedListsAsCodesByLevelsMode) {
  BootToMenu();
  const auto data = Door().FeatureConfig()->PreparationFeatureConfig()->SettingsData();
  using Map = std::map<int, std::vector<int>>;
  const int ladder = static_cast<int>(GameMode::Default);
  const int events = static_cast<int>(GameMode::EventsCoreBase);
  EXPECT_EQ(data.GameModesAffectingProgress, (std::vector<int>{ladder, events}));
  // Under key 0 only the events mode is listed, under key 1 both. Vector equality minds the order,
  // so the ladder's code has to come first.
  EXPECT_EQ(data.WidgetsShowSettings, (Map{{0, {events}}, {1, {ladder, events}}}));
  EXPECT_EQ(data.PromoWidgetsShowSettings, (Map{{0, {ladder}}}));
}

TEST_F(EventsCoreHosting, WithThePreparationEventSwitchedOffNoMasterConfigIsAsked) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_preparation_enabled": 0})");
  BootToMenu();
  EXPECT_TRUE(Door().IsEnabled());
  // The facade is still enabled here, so the missing request comes from the preparation event's
  // own switch.
  EXPECT_EQ(EventsCalls("/events/api/v2/event_core"), 0);
}

TEST_F(EventsCoreHosting, SwitchedOffRemotelyItAsksNothingAndRefusesLinks) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_core_enabled": 0})");
  BootToMenu();
  EXPECT_FALSE(Door().IsEnabled());
  EXPECT_EQ(Door().TryCreatePopUpProvider({}), nullptr);
  EXPECT_EQ(EventsCalls("/events/"), 0);
  EXPECT_FALSE(Service<DeeplinkHandler>().ProcessDeeplink("tessaly://preparation"));
  // No banner of the framework's, while the carousel keeps the other features' banners.
  const auto host = TryFindNode("body/banners/viewport");
  ASSERT_TRUE(host);
  const auto banners = host->GetComponentInChildren<events::ClientEventsBannersController>();
  // No banner host at all and a host with no banners both pass; the null check comes first so that
  // the count is read only from a host that exists.
  EXPECT_TRUE(!banners || banners->BannersCount() == 0);
  // Shows that the carousel itself was built, so the missing framework banners are not just the
  // result of an empty menu.
  EXPECT_TRUE(IsShown("banners/viewport/content/banner/content/liveops"));
}

}  // namespace
}  // namespace tessaly::shell
