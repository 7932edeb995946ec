/*
 * Walks through the settings, the about window and the difficulty sheet by taps and escapes, as a
 * player would. The window tests run on a phone and on a tablet, since the sheet's place depends
 * on the device; the tests of single settings run on the default device. Native messages, replaced
 * native methods and the host's records stand in for the platform around the game.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/canvas/canvas_group.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "game/saving/user_profile_manager.h"
#include "platform/app/app_controller.h"
#include "support/app/journey_test.h"
#include "support/platform/native_calls.h"
#include "ui/buttons/zor_toggle.h"

namespace tessaly::shell {
namespace {

using namespace test;
using engine::DeviceProfile;
using testing::HasSubstr;

// The parameter is true for a tablet; false keeps the default profile.
class OnPhoneAndTablet : public JourneyTest, public testing::WithParamInterface<bool> {
 public:
  // The profile is set before any test boots the game, so the first layout is already the
  // tablet's.
  OnPhoneAndTablet() {
    if (GetParam()) engine::Device::SetProfile(DeviceProfile::Tablet());
  }

  // Makes the trip twice: first escape steps back from about to settings to the opener, then the
  // done button closes both windows at once.
  void VisitSettingsAndAbout(const std::string& opener) {
    OpenSettings();
    EXPECT_EQ(test::AnalyticsEvents("g_settings_display").back()["placement"], opener);
    OpenAbout();
    EXPECT_EQ(TextOf("heading/version"), "Version " + engine::Device::Version());
    EscapeAndAwait("settings");
    EscapeAndAwait(opener);

    OpenSettings();
    OpenAbout();
    TapAndAwait("about/done", opener);
    EXPECT_FALSE(IsShown("settings/list") || IsShown("about/list"));
  }
};

TEST_P(OnPhoneAndTablet, SettingsAndAboutOpenFromMenuAndMatchAndEscapeStepsBackOneWindow) {
  BootToMenu();
  VisitSettingsAndAbout("main_screen");
  EscapeAndAwait("main_screen");
  // The escape on the menu itself minimizes the application; a count of 1 shows that the escapes
  // inside the windows did not.
  EXPECT_EQ(Host().minimizeCount, 1);

  StartLevel();
  const std::string word = FindWord(Skill::Weak);
  // The word is laid but not submitted, so the visit to the settings must leave it on the board.
  TapWord(word);
  VisitSettingsAndAbout("game_screen");
  WaitForPlayerTurn();
  EXPECT_EQ(WordOnScreen(), word);
  TapSubmit();
  WaitForPlayerTurn();
  EXPECT_EQ(WordOnScreen(), "");
  LeaveMatch();
}

TEST_P(OnPhoneAndTablet, TheDifficultySheetOpensInItsPlaceEveryTimeAndOnlyCancelOrEscapeClosesIt) {
  BootToMenu();
  const auto expectInPlace = [] {
    const engine::Node& sheet = FindNode("action_sheet/sheet");
    // On a tablet the sheet is centred on the logo it was opened from; on a phone it rests at its
    // anchor, so its own offset is the miss.
    const engine::Vec2 miss =
        GetParam() ? ScreenCenter(sheet) - ScreenCenter(FindNode("logo")) : sheet.AnchoredPosition();
    EXPECT_NEAR(miss.x, 0, 0.1);
    EXPECT_NEAR(miss.y, 0, 0.1);
    EXPECT_EQ(FindComponent<engine::CanvasGroup>("action_sheet/sheet").Alpha(), 1);
  };

  for (const bool byEscape : {false, true}) {
    OpenDifficultySheet(&FindNode("logo"));
    RunFrames(4);
    // Taken while the sheet is still sliding in, to show that it comes up from below.
    const float lowY = ScreenCenter(FindNode("action_sheet/sheet")).y;
    AwaitScreen("select_difficulty");
    EXPECT_GT(ScreenCenter(FindNode("action_sheet/sheet")).y, lowY);
    expectInPlace();

    // The first round turns to landscape, the second back to portrait, so the second opening
    // starts in landscape.
    engine::Device::Rotate(byEscape ? engine::ScreenOrientation::Portrait : engine::ScreenOrientation::Landscape);
    RunFrames(3);
    expectInPlace();

    Tap(FindNode("sheet/hard"));
    EXPECT_EQ(ActiveScreen(), "select_difficulty");
    byEscape ? EscapeAndAwait("main_screen") : TapAndAwait("sheet/cancel", "main_screen");
    EXPECT_FALSE(IsShown("action_sheet"));
  }
  OpenSettings();
}

INSTANTIATE_TEST_SUITE_P(IsTablet, OnPhoneAndTablet, testing::Bool());

using Settings = JourneyTest;

TEST_F(Settings, AutoLockSurvivesARestart) {
  BootToMenu();
  OpenSettings();
  const bool wasOn = Service<game::UserProfileManager>().IsAutolock();
  Tap(FindNode("auto_lock/toggle"));

  Relaunch();
  // Auto-lock and keeping awake are opposites: if it was on, the tap turns it off and the screen
  // is kept awake, so the expected value equals the old state.
  EXPECT_EQ(Host().isScreenKeptAwake, wasOn);
  OpenSettings();
  EXPECT_EQ(FindComponent<ui::ZorToggle>("auto_lock/toggle").State(), !wasOn);
}

TEST_F(Settings, TheRowsFollowTheSupportDeskAndTheConsentRegion) {
  BootToMenu();
  OpenSettings();
  EXPECT_FALSE(IsShown("support/messages") || IsShown("do_not_sell") || IsShown("tech/sound"));

  DeliverNativeMessage("ZTicketsCountUpdated", "12");
  RunFrames();
  EXPECT_TRUE(IsShown("messages/counter"));
  EXPECT_EQ(TextOf("messages/counter/text"), "12");
  // A count of zero hides the counter but leaves the messages row.
  DeliverNativeMessage("ZTicketsCountUpdated", "0");
  RunFrames();
  EXPECT_TRUE(IsShown("support/messages"));
  EXPECT_FALSE(IsShown("messages/counter"));

  ReplaceNativeMethod("com.zorvane.consent2.engine.ConsentPlugin", "GetApplies",
                      static_cast<int>(platform::ZorRegion::US_CA));
  // The rows take up the new region when focus returns, so the method is replaced first.
  App().SetFocused(false);
  App().SetFocused(true);
  RunFrames(2);
  EXPECT_TRUE(IsShown("do_not_sell"));
  EXPECT_FALSE(IsShown("privacy_preferences"));
}

TEST_F(Settings, HelpAndPrivacyShowANoticeWhoseEscapeLeavesTheSettingsOpen) {
  BootToMenu();
  OpenSettings();
  for (const char* row : {"support/help", "support/privacy_rights", "support/privacy_preferences"}) {
    // Counted afresh for each row, before the tap: the notice adds one child to the scene's root.
    const int roots = engine::SceneRoot().ChildCount();
    Tap(FindNode(row));
    RunSeconds(0.5);
    EXPECT_EQ(engine::SceneRoot().ChildCount(), roots + 1) << row;
    PressBack();
    RunSeconds(1);
    EXPECT_EQ(ActiveScreen(), "settings") << row;
  }
}

TEST_F(Settings, EveryLinkOfTheAboutWindowOpensAShippedPage) {
  BootToMenu();
  OpenSettings();
  OpenAbout();
  // Declared outside the loop because the check after it reads the last page, the licenses.
  std::string page;
  for (const char* row : {"more_games", "website", "community", "terms", "privacy_policy", "licenses"}) {
    Tap(FindNode(row));
    ASSERT_EQ(Host().openedUrls.size(), 1u) << row;
    // Empties the host's list, so that the next row again finds exactly one address.
    const std::string url = std::exchange(Host().openedUrls, {}).front();
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    page = base::ReadTextFile(engine::Device::StreamingAssetsPath() / "pages" / base::Path(url).filename());
  }
  EXPECT_THAT(page,
              testing::AllOf(HasSubstr("Princeton"), HasSubstr("Kevin Atkinson"), HasSubstr("Open Font License")));
}

}  // namespace
}  // namespace tessaly::shell
