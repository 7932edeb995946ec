#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/android_invoker.h"
#include "support/engine/scene_queries.h"
#include "support/platform/platform_test.h"

namespace tessaly::platform {
namespace {

using namespace testing;
using enum AdState;

class AdsTest : public test::PlatformTest {
 protected:
  IAdsManager& Start() {
    StartServices();
    // Switches on the four kinds, so that when a test finds a kind missing, its switch is not the
    // reason.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::CrossPromo}) {
      Service<IAdsManager>().SetEnabled(kind, true);
    }
    return Service<IAdsManager>();
  }

  AdStateEventHandler Note() {
    return [this](AdState state) { _heard.push_back(state); };
  }

  std::vector<AdState> HeardUntilClosed() {
    // Needs at least one state in the list, as back() on an empty vector is undefined. A show
    // meets this because it reports its first state before it returns.
    RunUntil([this] { return _heard.back() == closed || _heard.back() == noads; });
    // Hands over the states and leaves the list empty, so the next show starts a fresh record.
    return std::exchange(_heard, {});
  }

  std::vector<AdState> _heard;
};

TEST_F(AdsTest, ARewardedShowRunsToItsRewardAndCanBeRepeated) {
  IAdsManager& ads = Start();
  // The second round shows that the first left nothing behind that would block a repeat.
  for (int show = 0; show < 2; ++show) {
    ASSERT_TRUE(ads.IsRewardedReady("hint"));
    ads.ShowRewardedVideo("hint", Note());
    EXPECT_THAT(_heard, ElementsAre(showing));
    EXPECT_TRUE(test::IsShown("rewarded"));
    EXPECT_THAT(HeardUntilClosed(), ElementsAre(showing, shown, completed, closed));
    EXPECT_FALSE(ads.IsRewardedShown());
    EXPECT_FALSE(test::IsShown("rewarded"));
  }
}

TEST_F(AdsTest, EscapeSkipsTheRewardAndDoesNotReachTheGame) {
  Start().ShowRewardedVideo("hint", Note());
  engine::System<engine::Input>().Post(engine::KeyPressed{engine::Key::Escape});
  RunFrames();
  // The ad took the key, so the game does not see a back press for it.
  EXPECT_FALSE(engine::System<engine::Input>().WasBackPressed());
  // The same course as a full show but without completed, the state that stands for the reward.
  EXPECT_THAT(HeardUntilClosed(), ElementsAre(showing, shown, closed));
}

TEST_F(AdsTest, ByDefaultThereAreNoInterstitialsBannersOrCrossPromotion) {
  IAdsManager& ads = Start();
  EXPECT_FALSE(ads.IsInterstitialReady("level_end"));
  ads.ShowInterstitial("level_end", Note());
  EXPECT_THAT(_heard, ElementsAre(noads));
  EXPECT_FALSE(ads.ShowCrossPromo());
  ads.ShowBanner(ZorBannerPosition::bottom, "game");
  EXPECT_FALSE(test::IsShown("banner"));
  EXPECT_EQ(ads.GetBannerHeight(), 0);
  // Giving the banner room does not bring one about: the height remains 0.
  ads.SetBannerNormalizedRect({0, 0, 1, 0.1f}, false);
  EXPECT_EQ(ads.GetBannerHeight(), 0);
}

TEST_F(AdsTest, AnAcceptedInterstitialRefusesOtherShowsAndCloses) {
  TurnAdsOn();
  IAdsManager& ads = Start();
  // A placement that is refused even with ads on; the refusal leaves the manager free for the next
  // show.
  EXPECT_FALSE(ads.ShowInterstitial("interstitial_on_progress_is_ready_false"));

  ads.ShowInterstitial("level_end", Note());
  std::vector<AdState> second;
  // A show refused because another is running tells its own handler noads and does not disturb the
  // states of the first.
  ads.ShowRewardedVideo("hint", [&](AdState state) { second.push_back(state); });
  EXPECT_FALSE(ads.ShowRewardedVideo("hint"));
  EXPECT_THAT(HeardUntilClosed(), ElementsAre(showing, shown, closed));
  EXPECT_THAT(second, ElementsAre(noads));
}

TEST_F(AdsTest, SwitchesAndTheLatestBannerRequestWaitForThePlugIn) {
  const auto plugin = AndroidInvoker::GetNativeClassName(AndroidModule::Ads);
  // Calls to the replaced methods are recorded and go no further, so the plug-in does not report
  // ready until the test does so itself.
  const auto starts = test::ReplaceNativeMethod(plugin, "AdsInit");
  const auto banners = test::ReplaceNativeMethod(plugin, "ShowBanner");
  BindServices();
  RunFrames(5);
  // Five frames have passed and the start was still requested only once.
  EXPECT_THAT(*starts, ElementsAre(ElementsAre(R"({"logs":False})")));

  IAdsManager& ads = Service<IAdsManager>();
  ads.SetIsBannerEnable(true);
  ads.ShowBanner(ZorBannerPosition::bottom, "first");
  ads.ShowBanner(ZorBannerPosition::top, "second", 12);
  // Unlike the banner, a rewarded show is not put off until the plug-in is ready: it ends at once
  // with noads.
  ads.ShowRewardedVideo("hint", Note());
  EXPECT_THAT(_heard, ElementsAre(noads));
  EXPECT_THAT(*banners, IsEmpty());

  test::DeliverNativeMessage("ZASdkInitialized");
  RunFrames();
  // Of the two banner requests only the later one is carried out, with its own place and its value
  // of 12.
  EXPECT_THAT(*banners, ElementsAre(ElementsAre("second", "TOP", 12)));
}

TEST_F(AdsTest, TheBannerIsNoTallerThanTheRoomItIsGiven) {
  TurnAdsOn();
  IAdsManager& ads = Start();
  // Without a limit, the height is 50 units times the screen's scale, in pixels.
  EXPECT_EQ(ads.GetBannerHeight(), 50 * engine::Device::Profile().scale);
  // The rectangle is in fractions of the screen, so dividing by the screen height asks for exactly
  // 40 pixels, which is less than the banner would take by itself.
  ads.SetBannerNormalizedRect({0, 0, 1, 40 / engine::Device::ScreenSize().y}, false);
  EXPECT_EQ(ads.GetBannerHeight(), 40);

  ads.SetSafeAreaBannerEnabled(true);
  ads.ShowBanner(ZorBannerPosition::bottom, "game");
  EXPECT_TRUE(test::IsShown("banner"));
  ads.HideBanner();
  EXPECT_FALSE(test::IsShown("banner"));
}

}  // namespace
}  // namespace tessaly::platform
