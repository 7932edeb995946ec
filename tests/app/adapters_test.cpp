/*
 * Tests the adapters between the game and the platform by booting the app and driving it through
 * services, raised events, native messages and the back button. Results are read from replaced
 * native methods, analytics events, engine state or the layout on screen. Tests that need
 * particular options or a device profile set them before booting, so that the app starts with
 * them.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "engine/device/device.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/user_profile_manager.h"
#include "platform/ads/ads_manager.h"
#include "platform/app/app_controller.h"
#include "platform/support/support_desk.h"
#include "platform/utils/device_utils.h"
#include "presentation/localization/localization_controller.h"
#include "shell/adapters/banner_height_helper.h"
#include "shell/adapters/rewarded_facade.h"
#include "shell/adapters/status_bar_controller.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/scenes/scene_helper.h"
#include "shell/scenes/sleep_controller.h"
#include "shell/scenes/windows_managers_resolver.h"
#include "support/app/app_test.h"
#include "support/platform/native_calls.h"

namespace tessaly::shell {
namespace {

using namespace test;
using platform::AdState;
using testing::HasSubstr;

constexpr char kAdsPlugin[] = "com.zorvane.ads.engine.AdsPlugin";

class Adapters : public AppTest {
 public:
  void BootToLevel() {
    BootToMenu();
    Service<GameModeController>().RequestGameStart(std::make_shared<DefaultGameData>(GameStartSource::MenuNewGame),
                                                   false);
    AwaitScreen("game_screen");
  }

  void StayInBackground(double seconds) {
    const auto& stateChanged = Service<platform::IZorAppController>().AppStateChanged;
    stateChanged.Raise(platform::ZorAppState::background);
    Skip(seconds);
    // Listeners hear of the background twice, before and after the time passes. A timeout counted
    // from the latest event would come out near zero.
    stateChanged.Raise(platform::ZorAppState::background);
    stateChanged.Raise(platform::ZorAppState::foreground);
    RunFrames();
  }
};

TEST_F(Adapters, OnlyAnEnabledSleepControllerReturnsToTheMenuAndOnlyAfterItsTimeout) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"main_menu_timeout":60})");
  BootToLevel();
  // An hour is far over the limit of 60 seconds, but the controller has not been enabled yet. The
  // check for the Game scene below covers this stay too.
  StayInBackground(3600);
  Service<SleepController>().EnableForceQuit = true;
  // One second under the limit must keep the level, and one second over it, below, must leave it.
  StayInBackground(59);
  EXPECT_EQ(SceneHelper::CurrentScene(), ProjectScenes::Game);
  StayInBackground(61);
  EXPECT_EQ(SceneHelper::CurrentScene(), ProjectScenes::Menu);
}

TEST_F(Adapters, ARepeatedScreenGoesToAnalyticsOnceAndToThePlatformEachTime) {
  BootToMenu();
  ClearAnalyticsEvents();
  const auto screens = ReplaceNativeMethod(kAdsPlugin, "SetAppScreen");
  for (int i = 0; i < 2; ++i) Service<WindowsManagersResolver>().SetActiveScreenToModule("win_screen");
  EXPECT_EQ(test::AnalyticsEvents("g_screen").size(), 1u);
  StayInBackground(1);
  // Two calls from the loop and one more on the return from the background make three.
  EXPECT_EQ(screens->size(), 3u);
}

TEST_F(Adapters, AfterAnAdvertisementTheStatusBarIsAsItWasAskedFor) {
  BootToMenu();
  const auto& states = Service<platform::IAdsManager>().InterstitialStateChanged;
  const auto& utils = Service<platform::IZorUtils>();
  // Both values are tried, since restoring a fixed state would pass for one of them. In either
  // case the bar is hidden while the advertisement shows.
  for (const bool isWanted : {true, false}) {
    Service<StatusBarController>().ShowStatusBar(isWanted);
    states.Raise(AdState::showing);
    EXPECT_FALSE(utils.IsStatusBarShowLastInvoke());
    states.Raise(AdState::closed);
    EXPECT_EQ(utils.IsStatusBarShowLastInvoke(), isWanted);
  }
}

TEST_F(Adapters, TheAutoLockSettingDecidesWhetherTheScreenMaySleep) {
  BootToMenu();
  Service<game::UserProfileManager>().SetIsAutolock(true);
  EXPECT_EQ(engine::Device::SleepTimeout(), engine::Device::kSystemSleepTimeout);
  Service<game::UserProfileManager>().SetIsAutolock(false);
  EXPECT_EQ(engine::Device::SleepTimeout(), engine::Device::kNeverSleep);
}

TEST_F(Adapters, SupportLearnsTheUserAndTheLanguageAndATicketIsNeverForgotten) {
  BootToMenu();
  const auto helpCenter = ReplaceNativeMethod("com.zorvane.wrappers.ZendeskUtils", "ShowHelpCenter");
  Service<presentation::ILocalizationController>().SetLanguage("de");
  DeliverNativeMessage("ZContactSupport");
  RunFrames(2);
  ASSERT_EQ(helpCenter->size(), 1u);
  // Only parts of the text are matched, so other fields may change freely. The quotes keep "de"
  // from matching inside a longer word.
  EXPECT_THAT(helpCenter->at(0).at(0).As<std::string>(),
              testing::AllOf(HasSubstr("360012974318"), HasSubstr("\"de\"")));

  const auto& counts = Service<platform::IZorZendesk>().UpdateMessagesCount;
  EXPECT_FALSE(Service<game::UserProfileManager>().HasAnyZendeskTickets());
  counts.Raise(2);
  // The count falls from 2 back to 0, yet the profile must go on saying that there were tickets.
  counts.Raise(0);
  EXPECT_TRUE(Service<game::UserProfileManager>().HasAnyZendeskTickets());
}

TEST_F(Adapters, TheAdsServiceHearsOfEveryAttempt) {
  BootToMenu(5);
  const auto attempts = ReplaceNativeMethod(kAdsPlugin, "SetLevelAttempt");
  Service<game::GameProfileManager>().AddLevelsAttempts(GameMode::DailyChallenge, 1);
  // The first call must carry the 5 given to BootToMenu, not the 1 added for the daily challenge.
  EXPECT_EQ(attempts->at(0).at(0).As<int>(), 5);
}

TEST_F(Adapters, TheBannerAreaIsAsHighAsTheNativeBannerAndItsBorder) {
  Options.plugins.hasAds = true;
  BootToLevel();
  const auto helper = FindNode("canvas").GetComponentInChildren<BannerHeightHelper>();
  // Converts points to canvas units. A canvas 1600 units high on a screen of 800 points gives 2,
  // so 55 points would be 110 units.
  const float unitsPerPoint = FindNode("canvas").Size().y / engine::Device::Profile().points.y;
  EXPECT_NEAR(helper->BannerLayoutHeight(), 55 * unitsPerPoint, 0.5);
}

TEST_F(Adapters, TheBannerLeavesSubmitFreeOnATabletHeldSideways) {
  engine::Device::SetProfile(engine::DeviceProfile::TabletLandscape());
  Options.plugins.hasAds = true;
  BootToLevel();
  RunUntil([] { return IsShown("banner/strip"); });
  const auto height = [](std::string_view path, float fraction) {
    const engine::Node& node = FindNode(path);
    // Fraction 0 is the lower edge and 1 the upper. World coordinates make nodes under different
    // parents comparable, so submit's lower edge must lie above the strip's upper one.
    return node.LocalToWorld().Point(node.LocalRect().Min() + node.Size() * fraction).y;
  };
  EXPECT_GT(height("buttons/submit", 0), height("banner/strip", 1));
}

TEST_F(Adapters, OneRewardIsRequestedAtATimeAndAnAbortedOneIsNotHeardOfAgain) {
  BootToLevel();
  auto& rewarded = Service<RewardedFacade>();
  std::vector<std::string> heard;
  const auto ask = [&](std::string name) {
    rewarded.GetReward("game_hint", {}, [&heard, name](const RewardRequestCompletionData& outcome) {
      heard.push_back(name + (outcome.AdCompleted && outcome.RewardsCount > 0 ? " earned" : " not earned"));
    });
  };
  ask("first");
  // Asked while the first request is still running, so its callback must never be heard.
  ask("dropped");
  RunUntil([&] { return !rewarded.IsProcessingRequest(); });

  RunSeconds(1);
  ask("aborted");
  rewarded.Abort();
  // Leaves time for a late callback from the aborted request, which would then show up in the
  // list.
  RunSeconds(5);
  ask("skipped");
  RunSeconds(1);
  // Going back one second into the advertisement ends it without a reward, but this request still
  // gets its answer.
  PressBack();
  RunUntil([&] { return !rewarded.IsProcessingRequest(); });
  EXPECT_THAT(heard, testing::ElementsAre("first earned", "skipped not earned"));
}

}  // namespace

}  // namespace tessaly::shell
