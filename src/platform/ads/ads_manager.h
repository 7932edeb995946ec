#pragma once

#include <memory>

#include "core/di/z_initialize_base.h"
#include "platform/ads/ads_types.h"
#include "platform/bridge/wrapper_context.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::platform {

class IAdsEnableChanger;
class IAdsProvider;

/// Banners, interstitials, rewarded videos and cross-promotion. Everything happens on the main thread.
class IAdsManager : public IAdsImplementation, public virtual core::IZInitialize {
 public:
  using IAdsImplementation::ShowCrossPromo;
  using IAdsImplementation::ShowInterstitial;
  using IAdsImplementation::ShowRewardedVideo;

  base::Event<AdState> InterstitialStateChanged;
  base::Event<AdState> RewardedStateChanged;
  base::Event<CrossPromoState> CrossPromoStateChanged;
  base::Event<bool> BannerShowHideCall;

  virtual bool IsInterstitialShown() const = 0;
  virtual bool IsRewardedShown() const = 0;
  virtual bool IsBannerShown() const = 0;
  virtual bool IsCrossPromoShown() const = 0;

  /// `callback` hears `noads` inside the call if nothing starts. Otherwise it hears `showing` inside the call, then
  /// every state up to `closed`. Interstitials and rewarded videos share one pending callback.
  virtual void ShowInterstitial(std::string_view placement, AdStateEventHandler callback) = 0;
  virtual void ShowRewardedVideo(std::string_view placement, AdStateEventHandler callback) = 0;
  virtual void ShowCrossPromo(CrossPromoEventHandler callback) = 0;

  /// Whether a bottom banner keeps clear of the unsafe band.
  virtual void SetSafeAreaBannerEnabled(bool isEnabled) = 0;
};

/// Between `Initialize` and the plug-in's answer, switches and the latest banner request are held back and shows fail.
/// What needs the plug-in throws before `Initialize`.
class AdsManager : public core::ZInitializeBase, public IAdsManager {
 public:
  using Interface = IAdsManager;

  static constexpr std::string_view Tag = "[ads]";

  explicit AdsManager(WrapperKey, std::shared_ptr<IAdsScreenRotator> rotator = nullptr);

  /// Where `element` lies, in fractions of the screen from its top-left corner, for `SetBannerNormalizedRect`.
  static engine::Rect GetNativeAdPos(const engine::Node& element);

  bool IsEnabled(AdKind kind) const override;
  void SetEnabled(AdKind kind, bool isEnabled) override;

  void SetSafeAreaBannerEnabled(bool isEnabled) override;
  void SetBannerNormalizedRect(engine::Rect rect, bool force) override;
  int GetBannerHeight() override;
  void ShowBanner(ZorBannerPosition position, std::string_view placement) override;
  void ShowBanner(ZorBannerPosition position, std::string_view placement, int insetPx) override;
  void HideBanner() override;

  bool IsInterstitialReady(std::string_view placement) override;
  bool ShowInterstitial(std::string_view placement) override;
  void ShowInterstitial(std::string_view placement, AdStateEventHandler callback) override;
  bool IsRewardedReady(std::string_view placement) override;
  bool ShowRewardedVideo(std::string_view placement) override;
  void ShowRewardedVideo(std::string_view placement, AdStateEventHandler callback) override;
  bool ShowCrossPromo() override;
  void ShowCrossPromo(CrossPromoEventHandler callback) override;

  void SetLevelAttempt(int levelAttempt) override;
  void TrackUserAction() override;
  void ShowMaxMediationDebugger() override;

  bool IsInterstitialShown() const override { return _isInterstitialShown; }
  bool IsRewardedShown() const override { return _isRewardedShown; }
  bool IsBannerShown() const override { return _isBannerShown; }
  bool IsCrossPromoShown() const override { return _isCrossPromoShown; }

 protected:
  void OnInitialize() override;
  /// The plug-in is ready.
  virtual void OnInitialized();
  virtual void OnInterstitialStateChanged(AdState state);
  virtual void OnRewardedStateChanged(AdState state);
  virtual void OnCrossPromoStateChanged(CrossPromoState state);
  virtual void OnBannerShowHideCall(bool show) { BannerShowHideCall.Raise(show); }

 private:
  IAdsProvider& Provider() const;
  bool CanShow(AdKind kind) const;
  /// As `CanShow`; if so, the rotator is warned.
  bool PrepareShow(AdKind kind);
  void OnAdStateChanged(AdState state, const base::Event<AdState>& event, bool& isShown);

  std::shared_ptr<IAdsScreenRotator> _screenRotator;
  std::shared_ptr<IAdsProvider> _provider;
  std::shared_ptr<IAdsEnableChanger> _adsEnableChanger;
  bool _isInterstitialShown = false;
  bool _isRewardedShown = false;
  bool _isBannerShown = false;
  bool _isCrossPromoShown = false;
  AdStateEventHandler _currentAdsCallback;
  CrossPromoEventHandler _currentCrossPromoCallback;
  base::Action _showBannerAfterInit;
};

}  // namespace tessaly::platform
