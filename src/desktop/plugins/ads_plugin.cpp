// Advertisements: short placeholders. Every show that is accepted ends in "closed", which the game waits for.

#include <algorithm>

#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/common/points.h"
#include "desktop/plugins/plugins.h"
#include "desktop/plugins/screens/banner.h"
#include "desktop/plugins/screens/overlay.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {
namespace {

// What sets one kind of full-screen advertisement apart, so that Ads::Show can serve both.
struct FullScreenAd {
  const char* screen;
  const char* message;
  double seconds;
  bool hasReward;
};

constexpr FullScreenAd kInterstitial{"interstitial", "ZAInterstitialStateChanged", 2, false};
constexpr FullScreenAd kRewarded{"rewarded", "ZARewardedStateChanged", 3, true};

/// The game asks for this placement only to have a missed chance counted, and does not wait for its end.
constexpr std::string_view kMissedPlacement = "interstitial_on_progress_is_ready_false";

// One object stands behind all the plug-in's methods: their lambdas share its ownership, so the
// banner and the overlay reference last as long as the methods do.
class Ads {
 public:
  explicit Ads(bool hasAds) : _hasAds(hasAds) {}

  void Initialize() {
    // The exchange lets only the first call send the message, however often the game initializes.
    if (!std::exchange(_isInitialized, true)) SendMessage("ZASdkInitialized");
  }

  bool IsInterstitialReady(std::string_view placement) const { return _hasAds && placement != kMissedPlacement; }

  // A rewarded advertisement that runs its 3 seconds sends "shown", "completed", "closed"; one
  // that ends in another way leaves out "completed". An interstitial sends just "shown" and
  // "closed".
  bool Show(const FullScreenAd& ad) {
    // A refused request sends no message, so the game has to go by the returned false and not wait
    // for "closed".
    if (_showing) return false;
    SendMessage(ad.message, StateData("shown"));
    // `ad` is copied into the callback, which runs after this method has returned.
    const auto finish = [ad](Overlay::End end) {
      if (ad.hasReward && end == Overlay::End::RanOut) SendMessage(ad.message, StateData("completed"));
      SendMessage(ad.message, StateData("closed"));
    };
    _showing = &Overlay::Show(ad.screen, finish);
    _showing->EndAfter(ad.seconds);
    return true;
  }

  /// Its optional argument is the most that the game has room for.
  int BannerHeight(const engine::NativeValue::List& args) const {
    const int height = _hasAds ? PointsToPixels(Banner::kHeightPoints) : 0;
    // With a height of 100, an argument of 60 gives 60, 300 gives 100 and -5 gives 0. Without
    // advertisements the upper bound is 0, and so is the result.
    return args.empty() ? height : std::clamp(args.front().As<int>(), 0, height);
  }

  void ShowBanner(std::string_view position, int insetPixels) {
    // Any position other than "TOP" means the bottom edge.
    if (_hasAds) _banner.Show(position == "TOP" ? engine::Edge::Top : engine::Edge::Bottom, insetPixels);
  }
  void HideBanner() { _banner.Hide(); }

 private:
  const bool _hasAds;
  bool _isInitialized = false;
  base::Ref<Overlay> _showing;
  Banner _banner;
};

}  // namespace

void InstallAdsPlugin(bool hasAds) {
  using Text = const std::string&;
  const auto ads = std::make_shared<Ads>(hasAds);
  const auto plugin = engine::RegisterNativeClass("com.zorvane.ads.engine.AdsPlugin");
  plugin->Define("AdsInit", [ads](Text /*options*/) { ads->Initialize(); });

  plugin->Define("IsInterstitialReady", [ads](Text placement) { return ads->IsInterstitialReady(placement); });
  // Readiness is tested first, so a run without advertisements, or the missed placement, gets
  // false and no messages.
  plugin->Define("ShowInterstitial",
                 [ads](Text placement) { return ads->IsInterstitialReady(placement) && ads->Show(kInterstitial); });
  // Rewarded advertisements do not depend on `hasAds`: they are on offer in a run without the
  // others too.
  plugin->Define("IsRewardedCached", [](Text /*placement*/) { return true; });
  plugin->Define("ShowRewarded", [ads](Text /*placement*/) { return ads->Show(kRewarded); });

  // Untyped because the argument may be left out.
  plugin->DefineUntyped("GetBannerHeight", [ads](const auto& args) { return ads->BannerHeight(args); });
  plugin->Define("ShowBanner",
                 [ads](Text /*placement*/, Text position, int inset) { ads->ShowBanner(position, inset); });
  for (const char* method : {"HideBanner", "DisableBanner"}) plugin->Define(method, [ads] { ads->HideBanner(); });

  for (const char* method : {"GetLastAnrTimeInterval", "GetLastCrashTimeInterval"}) {
    plugin->Define(method, [] { return std::int64_t{-1}; });
  }
  // The game's own side keeps to these switches.
  IgnoreCalls(*plugin,
              {"EnableBanner", "EnableInterstitial", "DisableInterstitial", "EnableRewarded", "DisableRewarded"});
  IgnoreCalls(*plugin, {"SetAppScreen", "SetLevelAttempt", "TrackUserAction", "ShowMaxMediationDebugger"});
}

}  // namespace tessaly::desktop
