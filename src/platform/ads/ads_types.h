#pragma once

#include <functional>
#include <string_view>

#include "base/enum_names.h"
#include "engine/math/rect.h"

namespace tessaly::platform {

// The names of these two are the texts of native messages.
enum class AdState { noads, showing, shown, cached, clicked, completed, closed, idle };
TESSALY_ENUM_NAMES(AdState, noads, showing, shown, cached, clicked, completed, closed, idle)
enum class CrossPromoState { noAds, showing, shown, closed };
TESSALY_ENUM_NAMES(CrossPromoState, noAds, showing, shown, closed)

enum class ZorBannerPosition { bottom, top };
TESSALY_ENUM_NAMES(ZorBannerPosition, bottom, top)

using AdStateEventHandler = std::function<void(AdState)>;
using CrossPromoEventHandler = std::function<void(CrossPromoState)>;
using AdBannerEventHandler = std::function<void(bool show)>;

/// What is switched on and off separately.
enum class AdKind { Banner, Interstitial, Rewarded, CrossPromo };
inline constexpr std::size_t kAdKindCount = 4;

/// The switches of the four kinds, which all start off.
class IAdSwitches {
 public:
  virtual ~IAdSwitches() = default;

  virtual bool IsEnabled(AdKind kind) const = 0;
  virtual void SetEnabled(AdKind kind, bool isEnabled) = 0;

  bool IsBannerEnable() const { return IsEnabled(AdKind::Banner); }
  bool IsInterstitialEnable() const { return IsEnabled(AdKind::Interstitial); }
  bool IsRewardedEnable() const { return IsEnabled(AdKind::Rewarded); }
  bool IsCrossPromoEnable() const { return IsEnabled(AdKind::CrossPromo); }
  void SetIsBannerEnable(bool isEnabled) { SetEnabled(AdKind::Banner, isEnabled); }
  void SetIsInterstitialEnable(bool isEnabled) { SetEnabled(AdKind::Interstitial, isEnabled); }
  void SetIsRewardedEnable(bool isEnabled) { SetEnabled(AdKind::Rewarded, isEnabled); }
  void SetIsCrossPromoEnable(bool isEnabled) { SetEnabled(AdKind::CrossPromo, isEnabled); }
};

/// What the manager and the platform's provider have in common. A `Show` answers whether the advertisement started.
class IAdsImplementation : public IAdSwitches {
 public:
  /// On a provider, whether a bottom banner keeps clear of the unsafe band. A manager only stores it: see
  /// `IAdsManager::SetSafeAreaBannerEnabled`.
  bool SafeAreaBannerEnabled = false;

  /// Limits the banner to the height of `rect`, which is in fractions of the screen.
  virtual void SetBannerNormalizedRect(engine::Rect rect, bool force) = 0;
  /// In pixels.
  virtual int GetBannerHeight() = 0;
  virtual void ShowBanner(ZorBannerPosition position, std::string_view placement) = 0;
  virtual void ShowBanner(ZorBannerPosition position, std::string_view placement, int insetPx) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterstitialReady(std::string_view placement) = 0;
  virtual bool ShowInterstitial(std::string_view placement) = 0;
  virtual bool IsRewardedReady(std::string_view placement) = 0;
  virtual bool ShowRewardedVideo(std::string_view placement) = 0;
  virtual bool ShowCrossPromo() = 0;
  virtual void SetLevelAttempt(int levelAttempt) = 0;
  virtual void TrackUserAction() = 0;
  virtual void ShowMaxMediationDebugger() = 0;
};

/// For a host that has to turn the screen around a full-screen advertisement.
class IAdsScreenRotator {
 public:
  virtual ~IAdsScreenRotator() = default;
  virtual void BeforeShowCall() = 0;
  virtual void OnAdsStateChanged(AdState state) = 0;
};

}  // namespace tessaly::platform
