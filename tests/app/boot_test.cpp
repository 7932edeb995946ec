/*
 * Follows the app from launch through the splash to the tutorial game or the menu. The
 * parameterised tests vary the network and hold back one native answer at a time; the others vary
 * saved progress and the way the app is restarted.
 */
#include "engine/device/device.h"
#include "engine/device/player_settings.h"
#include "game/saving/game_profile_manager.h"
#include "shell/scenes/scene_helper.h"
#include "shell/sound/sound_manager.h"
#include "support/app/app_test.h"
#include "support/platform/native_calls.h"

namespace tessaly::shell {
namespace {

using namespace test;

using Booting = AppTest;

// Tells only that the Bootstrap scene was left, not where the app went, so callers check the
// destination themselves.
void RunUntilPastSplash(double limit) {
  EngineTest::Current().RunUntil([] { return SceneHelper::CurrentScene() != ProjectScenes::Bootstrap; }, limit);
}

class BootOnAnyNetwork : public AppTest, public testing::WithParamInterface<bool> {};

TEST_P(BootOnAnyNetwork, AnEmptyDataFolderLeadsThroughTheSplashIntoTheTutorialInASecond) {
  Options.isOffline = GetParam();
  Launch();
  // The splash must still show at 0.8 and be gone by 1.1, which is 0.8 plus the limit of 0.3.
  RunSeconds(0.8);
  EXPECT_TRUE(IsShown("splash"));

  RunUntilPastSplash(0.3);
  EXPECT_EQ(SceneHelper::CurrentScene(), ProjectScenes::Game);
  EXPECT_FALSE(IsShown("splash"));
  RunUntil([] { return IsShown("tutorial_hand"); }, 20);
}

INSTANTIATE_TEST_SUITE_P(, BootOnAnyNetwork, testing::Bool(),
                         [](const auto& run) { return run.param ? "Offline" : "Online"; });

// `plugin` and `call` name the native method to replace; `message` and `data` are the answer
// delivered later in its stead.
struct Awaited {
  std::string plugin;
  std::string call;
  std::string message;
  std::string data;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Awaited.
void PrintTo(const Awaited& awaited, std::ostream* out) {
  *out << awaited.message;
}

class BootWithoutAnswer : public AppTest, public testing::WithParamInterface<Awaited> {};

TEST_P(BootWithoutAnswer, TheSplashStaysUntilTheMessageArrives) {
  Launch();
  const auto calls = ReplaceNativeMethod(GetParam().plugin, GetParam().call);
  RunSeconds(10);
  PressBack();
  Skip(3600);
  RunSeconds(1);
  // Exactly one call: none would mean it was missed by the replacement, two that the wait, the
  // back key or the skip set off a repeat.
  ASSERT_EQ(calls->size(), 1u);
  ASSERT_TRUE(IsShown("splash"));

  DeliverNativeMessage(GetParam().message, GetParam().data);
  RunUntilPastSplash(4);
  AwaitScreen("game_screen");
}

// The message doubles as the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, BootWithoutAnswer,
                         testing::Values(Awaited{"com.zorvane.consent2.engine.ConsentPlugin", "ConsentInit", "ZConsent",
                                                 R"({"consent":false})"},
                                         Awaited{"com.zorvane.config.engine.ConfigPlugin", "ConfigInit",
                                                 "ZConfigReceived", R"({"config":"{}"})"},
                                         Awaited{"com.zorvane.abtest.engine.AbTestPlugin", "AbTestInit",
                                                 "ZABTestUpdated", "{}"}),
                         [](const auto& run) { return run.param.message; });

TEST_F(Booting, ATutorialThatWasLeftUnfinishedIsContinued) {
  Boot();
  Relaunch();
  EXPECT_EQ(ActiveScreen(), "game_screen");
  // One start from the first run, one continue from the second; a second start would mean the
  // level began anew.
  EXPECT_EQ(test::AnalyticsEvents("g_game_start").size(), 1u);
  EXPECT_EQ(test::AnalyticsEvents("g_game_continue").size(), 1u);
}

TEST_F(Booting, APlayerPastTheTutorialLevelGetsTheMenuEvenWithoutHavingFinishedTheTutorial) {
  Launch();
  RunSeconds(0.3);
  // Raised while the splash is still up, before the next scene is chosen.
  Service<game::GameProfileManager>().IncrementDefaultModeLevelId();
  AwaitScreen("main_screen");
  // Shows that no game scene came between the splash and the menu.
  EXPECT_EQ(SceneHelper::PreviousScene(), ProjectScenes::Bootstrap);
}

TEST_F(Booting, AKilledApplicationKeepsOnlyWhatItHadWritten) {
  BootToMenu(7);
  engine::PlayerSettings::Set("unsaved", "lost");
  KillAndRelaunch();
  EXPECT_FALSE(engine::PlayerSettings::Has("unsaved"));
  // The 7 given to BootToMenu reads back as 6, so progress had been written before the kill,
  // unlike the key above.
  EXPECT_EQ(Service<game::GameProfileManager>().DefaultModeLevelId(), 6);

  engine::PlayerSettings::Set("unsaved", "kept");
  Relaunch();
  EXPECT_EQ(engine::PlayerSettings::Get("unsaved"), "kept");
}

TEST_F(Booting, SoundStaysMutedWhateverTheSettingAndAPhoneStaysUpright) {
  BootToMenu();
  Service<SoundManager>().RemoveSoundMuteReason(MuteReasonType::DisabledInSettings);
  // Mute holds while one reason remains: NotAvailable still stands here, and sound returns once it
  // goes too.
  EXPECT_TRUE(Service<SoundManager>().SoundMute());
  Service<SoundManager>().RemoveSoundMuteReason(MuteReasonType::NotAvailable);
  EXPECT_FALSE(Service<SoundManager>().SoundMute());
  EXPECT_EQ(engine::Device::OrientationLock(), engine::ScreenOrientation::Portrait);
}

}  // namespace

}  // namespace tessaly::shell
