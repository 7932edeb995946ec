#pragma once

#include <memory>

#include "base/event.h"
#include "platform/ads/ads_types.h"

namespace tessaly::platform {

/// The platform's side of `AdsManager`. Its handlers are called on the main thread.
class IAdsProvider : public IAdsImplementation {
 public:
  AdStateEventHandler InterstitialStateChanged;
  AdStateEventHandler RewardedStateChanged;
  CrossPromoEventHandler CrossPromoStateChanged;
  AdBannerEventHandler BannerShowHideCall;
  /// The plug-in is ready.
  base::Event<> Initialized;

  virtual void Initialize(bool isLog) = 0;
};

struct AdsProviderFactory {
  static std::shared_ptr<IAdsProvider> GetImplementation();
};

}  // namespace tessaly::platform
