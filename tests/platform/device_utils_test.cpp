#include <gmock/gmock.h>

#include "base/errors.h"
#include "core/screen/screen_utils.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "platform/app/app_controller.h"
#include "platform/utils/device_utils.h"
#include "platform/utils/zor_static_utils.h"
#include "support/engine/scene_queries.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using DeviceUtilsTest = test::PlatformTest;
using engine::Device::Profile;

TEST_F(DeviceUtilsTest, LanguageTagsAreTakenApart) {
  // The settings are passed as a whole and fields left out take their defaults, so the current
  // data folder has to be named again. This comes before the services start.
  engine::Device::Configure({.dataFolder = engine::Device::DataFolder(), .languages = {"pt-br", "zh-Hant-TW", "ar"}});
  StartServices();
  // The region is raised to upper case, "br" to "BR". A script between language and region goes to
  // the last field, and the field before it stays empty.
  EXPECT_THAT(Service<IZorUtils>().GetDevicePreferredLanguages(),
              ElementsAre(Language{"pt", "BR"}, Language{"zh", "TW", "", "Hant"}, Language{"ar"}));
}

TEST_F(DeviceUtilsTest, TheLaunchLinkLastsUntilItIsReset) {
  SetLaunchLink("tessaly://daily");
  EXPECT_EQ(ZorStaticUtils::GetDeeplink(), "tessaly://daily");
  // Reading the link does not use it up. The reset clears it, and the launch parameters are empty
  // afterwards as well.
  ZorStaticUtils::ResetDeeplink();
  EXPECT_EQ(ZorStaticUtils::GetDeeplink(), "");
  EXPECT_TRUE(ZorStaticUtils::GetLaunchParametersDictionary().empty());
}

TEST_F(DeviceUtilsTest, MeasuresFollowTheDeviceProfile) {
  engine::Device::SetProfile(engine::DeviceProfile::TallPhone());
  EXPECT_EQ(ZorStaticUtils::GetDeviceScale(), engine::Device::Dpi() / 160);
  // This scale comes from the plug-in and follows the profile, while the one above is derived from
  // the dots per inch.
  EXPECT_EQ(engine::NativeClass("com.zorvane.DeviceHelper")->Call<float>("getNativeScale"), Profile().scale);
  const engine::Rect area = core::ScreenUtils::SafeArea();
  // The area is in pixels and counted from the bottom, the profile in points: 16 points are free
  // below, and the top inset is taken off the upper end. The tolerances leave room for rounding to
  // whole pixels.
  EXPECT_NEAR(area.y, 16 * Profile().scale, 0.5);
  EXPECT_NEAR(area.y + area.height, (Profile().points.y - Profile().topInset) * Profile().scale, 1);
}

TEST_F(DeviceUtilsTest, TheStandInsAnswerEveryCall) {
  StartServices();
  IZorUtils& utils = Service<IZorUtils>();
  // Left empty at first, so that a refusal can be told from an answer that did not come.
  std::optional<bool> isAllowed;
  utils.RequestForNotificationsResult.Subscribe([&](bool result) { isAllowed = result; });
  utils.RequestPermissionForNotifications();
  utils.SetStatusBar(StatusBarStyle::Dark);
  utils.ShowStatusBar();
  utils.HideStatusBar();
  utils.SetActiveScreenToModule("Menu", true);
  RunFrames();
  EXPECT_EQ(isAllowed, false);
  EXPECT_EQ(utils.SecondsFromLastAnr(), -1);
  EXPECT_EQ(utils.SecondsFromLastCrash(), -1);
  EXPECT_FALSE(utils.IsStreamMute(3));
  EXPECT_GT(utils.GetStreamVolume(3), 0);
  // The plug-in has no token of remote notifications; a caller that asks is told so.
  EXPECT_THAT([&] { utils.GetRemoteNotificationsToken(); },
              testing::ThrowsMessage<base::InvalidOperationError>(
                  testing::StrEq("Method GetRemoteNotificationsToken is not implemented for current platform.")));
  EXPECT_FALSE(ZorStaticUtils::IsDarkMode());
  EXPECT_FALSE(ZorStaticUtils::IsDebugBuild());
  EXPECT_TRUE(Service<IZorAppController>().IsConsentAccepted());
  EXPECT_EQ(Service<IZorAppController>().GetRegion(), ZorRegion::Other);
}

TEST_F(DeviceUtilsTest, EachNoticeReplacesTheOneBefore) {
  StartServices();
  std::vector<RateDialogState> heard;
  Service<IZorUtils>().RateDialogStateChanged.Subscribe([&](RateDialogState state) { heard.push_back(state); });
  EXPECT_TRUE(Service<IZorUtils>().ShowRateDialog(0));

  IZorAppController& app = Service<IZorAppController>();
  const std::pair<base::Action, const char*> notices[] = {
      {[&] { app.ShowPrivacyPolicy(); }, "privacy_policy"},
      {[&] { app.ShowPrivacyRights(); }, "privacy_choices"},
      {[&] { app.ShowTerms(); }, "terms"},
      {[&] { app.ShowPrivacyPreferences(); }, "privacy_choices"},
      {[] { engine::NativeClass("com.zorvane.engine.RateUsHelper")->Call("OpenAppInPlayStore", "x"); }, "store"}};
  // The rate dialog opened above is the "store" notice, so it is the first that must give way.
  const char* before = "store";
  for (const auto& [show, name] : notices) {
    show();
    RunFrames();
    EXPECT_TRUE(test::IsShown(name));
    // The exchange hands back the name of the notice shown before and remembers the current one
    // for the next turn.
    EXPECT_FALSE(test::IsShown(std::exchange(before, name)));
  }
  // The rate dialog is closed by the notice that replaces it. The last entry opens the store page
  // directly, without the dialog, and adds no further state.
  EXPECT_THAT(heard, ElementsAre(RateDialogState::shown, RateDialogState::closed));
}

}  // namespace
}  // namespace tessaly::platform
