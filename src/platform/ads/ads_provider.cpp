/*
 * Carries the provider's calls to the Android ad modules and turns their text messages back into
 * events. Calls go out through `CallAds` or `AndroidInvoker`, and some return the plug-in's answer
 * directly. Messages arrive in `OnMessage`, which posts their effects to the main thread. The
 * switches are remembered here, so `IsEnabled` never asks the plug-in, and `_isInitialized`
 * decides whether a banner height can be queried yet.
 */
#include "platform/ads/ads_provider.h"

#include <array>
#include <atomic>
#include <cmath>

#include "base/strings.h"
#include "core/screen/screen_utils.h"
#include "engine/device/device.h"
#include "engine/math/scalar.h"
#include "engine/scene/main_thread.h"
#include "platform/ads/ads_manager.h"
#include "platform/bridge/android_invoker.h"
#include "platform/bridge/state_message.h"
#include "platform/bridge/zor_dispatcher.h"

namespace tessaly::platform {

namespace {

template <class Result = void, class... Args>
Result CallAds(std::string_view method, const Args&... args) {
  // The log tag goes first, ahead of the method's own arguments, so the native methods called this
  // way must expect it there.
  return AndroidInvoker::CallStatic<Result>(AndroidModule::Ads, method, AdsManager::Tag, args...);
}

class AdsProviderAndroid final : public base::Object, public IAdsProvider {
 public:
  void Initialize(bool isLog) override {
    // Registered before `AdsInit`, or the message that the plug-in is ready could be missed.
    ZorDispatcher::RegisterListener(this, &AdsProviderAndroid::OnMessage);
    CallAds("AdsInit", LogSettingsText(isLog));
  }

  bool IsEnabled(AdKind kind) const override { return _isEnabled[static_cast<std::size_t>(kind)]; }

  void SetEnabled(AdKind kind, bool isEnabled) override {
    // An unchanged value makes no native call. As all switches start off, disabling a kind that
    // was never enabled does nothing.
    if (std::exchange(_isEnabled[static_cast<std::size_t>(kind)], isEnabled) == isEnabled) return;
    switch (kind) {
      case AdKind::Banner:
        return CallAds(isEnabled ? "EnableBanner" : "DisableBanner");
      case AdKind::Interstitial:
        return CallAds(isEnabled ? "EnableInterstitial" : "DisableInterstitial");
      case AdKind::Rewarded:
        return CallAds(isEnabled ? "EnableRewarded" : "DisableRewarded");
      // The first change is from off to on, so this starts the plug-in at the first enabling.
      // Later changes only alter the stored switch, which `AdsManager` checks before a show.
      case AdKind::CrossPromo:
        // Its plug-in has no switch: it is started when it is first wanted.
        if (std::exchange(_isCrossPromoInitialized, true)) return;
        return AndroidInvoker::CallStatic(AndroidModule::CrossPromo, "CrossPromoInit", AdsManager::Tag);
    }
  }

  void SetBannerNormalizedRect(engine::Rect rect, bool force) override {
    // A height of 0.1 on a screen 1920 pixels high allows 192 pixels. Only the height of `rect` is
    // used.
    const int maximum = engine::RoundToInt(rect.height * engine::Device::ScreenSize().y);
    if (_isInitialized) {
      _maxBannerHeight = CallAds<int>("GetBannerHeight", maximum);
    } else {
      // The limit stands in as the height until the plug-in can be asked. The repeated call then
      // finds `_isInitialized` true, because `OnMessage` sets it before it posts `Initialized`.
      _maxBannerHeight = maximum;
      Initialized.Subscribe(this, [this, rect, force] { SetBannerNormalizedRect(rect, force); });
    }
  }

  int GetBannerHeight() override {
    // Once a rectangle was set, its stored result is the answer. Without one the plug-in is asked,
    // and before it is ready the height is 0.
    if (_maxBannerHeight) return *_maxBannerHeight;
    return _isInitialized ? CallAds<int>("GetBannerHeight") : 0;
  }

  void ShowBanner(ZorBannerPosition position, std::string_view placement) override {
    const bool isLifted = SafeAreaBannerEnabled && position == ZorBannerPosition::bottom;
    // Rounded up to whole pixels so that no fraction of the banner enters the unsafe band: 33.2
    // gives an inset of 34. A top banner gets 0.
    ShowBanner(position, placement, isLifted ? static_cast<int>(std::ceil(core::ScreenUtils::SafeArea().y)) : 0);
  }

  void ShowBanner(ZorBannerPosition position, std::string_view placement, int insetPx) override {
    // The position travels as upper-case text, `bottom` as "BOTTOM", so renaming an enumerator
    // changes what the plug-in receives.
    CallAds("ShowBanner", placement, base::ToUpperAscii(base::EnumName(position)), insetPx);
    // Reports the request, not a confirmed display: it is invoked inside the call, without waiting
    // for a message.
    base::Invoke(BannerShowHideCall, true);
  }

  void HideBanner() override {
    CallAds("HideBanner");
    base::Invoke(BannerShowHideCall, false);
  }

  bool IsInterstitialReady(std::string_view placement) override {
    return CallAds<bool>("IsInterstitialReady", placement);
  }
  bool ShowInterstitial(std::string_view placement) override { return CallAds<bool>("ShowInterstitial", placement); }
  bool IsRewardedReady(std::string_view placement) override { return CallAds<bool>("IsRewardedCached", placement); }
  bool ShowRewardedVideo(std::string_view placement) override { return CallAds<bool>("ShowRewarded", placement); }
  bool ShowCrossPromo() override {
    // Relies on `CrossPromoInit` having run, which enabling the kind in `SetEnabled` sees to.
    return AndroidInvoker::CallStatic<bool>(AndroidModule::CrossPromo, "CrossPromoShow", AdsManager::Tag);
  }

  void SetLevelAttempt(int levelAttempt) override { CallAds("SetLevelAttempt", levelAttempt); }
  void ShowMaxMediationDebugger() override { CallAds("ShowMaxMediationDebugger"); }
  void TrackUserAction() override {
    // Far too frequent to log.
    AndroidInvoker::CallStatic(AndroidModule::Ads, "TrackUserAction", "_");
  }

 private:
  void OnMessage(const std::string& message, const std::string& data) {
    if (message == "ZASdkInitialized") {
      // Set at once, while the event waits for the main thread, so calls made in between already
      // reach the plug-in.
      _isInitialized = true;
      engine::MainThread::Post(base::Guard(this, [this] { Initialized.Raise(); }));
    } else if (message == "ZAInterstitialStateChanged") {
      PostState(InterstitialStateChanged, data);
    } else if (message == "ZARewardedStateChanged") {
      PostState(RewardedStateChanged, data);
    } else if (message == "ZCrossPromoCallbackChanged") {
      PostState(CrossPromoStateChanged, data);
    }
  }

  template <class State>
  static void PostState(const std::function<void(State)>& handler, const std::string& data) {
    // The posted task owns copies of the handler and the state, so it does not need the provider
    // to be alive. Data that does not read as a state is dropped.
    if (!handler) return;
    if (const auto state = ReadStateMessage<State>(data))
      engine::MainThread::Post([handler, state] { handler(*state); });
  }

  std::array<bool, kAdKindCount> _isEnabled{};
  bool _isCrossPromoInitialized = false;
  std::atomic<bool> _isInitialized = false;
  // Empty until the first `SetBannerNormalizedRect`. Before the plug-in is ready it holds the
  // allowed maximum, afterwards the height that the plug-in gave for it.
  std::optional<int> _maxBannerHeight;
};

}  // namespace

// Each call makes a new provider with its own switches, so users that must agree have to share one
// pointer.
std::shared_ptr<IAdsProvider> AdsProviderFactory::GetImplementation() {
  return std::make_shared<AdsProviderAndroid>();
}

}  // namespace tessaly::platform
