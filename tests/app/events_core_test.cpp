#include <gtest/gtest.h>

#include "base/json.h"
#include "events/core/events_controller.h"
#include "events/processing/ui/sub_controller_ui.h"
#include "events/toolkit/banners/client_events_banners_controller.h"
#include "events/ui/common_finish_popup_vc.h"
#include "game/saving/game_profile_manager.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/features/events/events_core_facade.h"
#include "support/app/app_test.h"

namespace tessaly::shell {
namespace {

using namespace test;

class EventsCoreHosting : public AppTest {
 public:
  static IEventsCoreFacade& Facade() { return Service<IEventsCoreFacade>(); }
  int EventsCalls(std::string_view path) { return Backend().CountCalls(path); }
};

TEST_F(EventsCoreHosting, TheShippedConfigBindsTheRealFacadeWhichStartsBeforeTheMenu) {
  BootToMenu();
  ASSERT_NE(dynamic_cast<EventsCoreFacade*>(&Facade()), nullptr);
  EXPECT_TRUE(Facade().IsEnabled());
  EXPECT_TRUE(events::EventsController::IsInitialized());
  EXPECT_NE(Facade().PublicApi(), nullptr);
  EXPECT_NE(Facade().TryCreatePopUpProvider({}), nullptr);
  // The CDN list is asked at once, and the master config for the preparation event.
  EXPECT_EQ(EventsCalls("/events/api/v2/coord"), 1);
  EXPECT_GE(EventsCalls("/events/api/v2/event_core"), 1);
  // The framework's banner host sits on the carousel's content, with nothing to show yet.
  // Found by its component: the other features' banners in the carousel have "content" nodes of their own.
  const auto host = TryFindNode("body/banners/viewport");
  ASSERT_TRUE(host);
  const auto banners = host->GetComponentInChildren<events::ClientEventsBannersController>();
  ASSERT_TRUE(banners);
  EXPECT_EQ(banners->BannersCount(), 0u);
}

TEST_F(EventsCoreHosting, OrdinaryLevelsCountForEventsButTheEventsOwnDoNot) {
  BootToMenu();
  const auto& levels = Facade().EventsController()->Managers()->AdapterLevels;
  const std::uint32_t before = levels->CompletedLevelsCount();
  std::vector<std::uint32_t> counts;
  levels->CompletedLevelsCountChanged.Subscribe([&](std::uint32_t count) { counts.push_back(count); });
  auto& profile = Service<game::GameProfileManager>();
  profile.AddLevelsCompleted(GameMode::Default, 1);
  profile.AddLevelsCompleted(GameMode::EventsCoreBase, 1);
  profile.AddLevelsCompleted(GameMode::DailyChallenge, 2);
  EXPECT_EQ(counts, (std::vector<std::uint32_t>{before + 1, before + 3}));
}

TEST_F(EventsCoreHosting, TheStartScreenIsTheMenuWhichIsNotOpenedTwice) {
  BootToMenu();
  const auto& ui = Facade().EventsController()->Managers()->AdapterUi;
  const ui::WindowRef menu = Windows().GetTop();
  ui->OpenStartScreen();
  RunFrames(5);
  EXPECT_EQ(Windows().GetTop(), menu);
  EXPECT_EQ(ActiveScreen(), "main_screen");
}

TEST_F(EventsCoreHosting, TheProjectsWindowsFindTheFrameworksCommonPopups) {
  BootToMenu();
  events::CommonFinishPopupSettings settings;
  settings.LocalizedTitle = "Well done";
  settings.LocalizedButton = "OK";
  EXPECT_TRUE(Facade().EventsController()->Ui()->OpenCommon<events::CommonFinishPopupVc>(settings, false));
  RunSeconds(1);
  EXPECT_TRUE(Windows().IsOpened<events::CommonFinishPopupVc>());
  EXPECT_TRUE(Facade().EventsController()->Ui()->CloseCommon<events::CommonFinishPopupVc>(true));
}

TEST_F(EventsCoreHosting, WithThePreparationEventSwitchedOffNoMasterConfigIsAsked) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_preparation_enabled": 0})");
  BootToMenu();
  EXPECT_TRUE(Facade().IsEnabled());
  EXPECT_EQ(EventsCalls("/events/api/v2/event_core"), 0);
}

TEST_F(EventsCoreHosting, SwitchedOffRemotelyItAsksNothingAndRefusesLinks) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"events_core_enabled": 0})");
  BootToMenu();
  EXPECT_FALSE(Facade().IsEnabled());
  EXPECT_EQ(Facade().TryCreatePopUpProvider({}), nullptr);
  EXPECT_EQ(EventsCalls("/events/"), 0);
  EXPECT_FALSE(Service<DeeplinkHandler>().ProcessDeeplink("tessaly://preparation"));
}

}  // namespace
}  // namespace tessaly::shell
