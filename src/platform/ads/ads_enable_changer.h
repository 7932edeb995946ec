#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/ads/ads_provider.h"

namespace tessaly::platform {

class IAdsEnableChanger : public IAdSwitches {
 public:
  virtual void OnAdModuleInitialized() = 0;
};

/// Holds back the last setting of each switch until the plug-in is ready. It reads what the provider has, so a held
/// setting does not show yet.
class AdsEnableChangerProd final : public IAdsEnableChanger {
 public:
  explicit AdsEnableChangerProd(std::shared_ptr<IAdsProvider> provider) : _adsProvider(std::move(provider)) {}

  bool IsEnabled(AdKind kind) const override { return _adsProvider->IsEnabled(kind); }
  void SetEnabled(AdKind kind, bool isEnabled) override;
  void OnAdModuleInitialized() override;

 private:
  std::shared_ptr<IAdsProvider> _adsProvider;
  bool _isInitialized = false;
  std::array<std::optional<bool>, kAdKindCount> _heldSettings;
};

}  // namespace tessaly::platform
