/*
 * Stores switch settings by kind until the ad module is ready, then replays them and forwards
 * later ones directly.
 */
#include "platform/ads/ads_enable_changer.h"

#include <utility>

namespace tessaly::platform {

void AdsEnableChangerProd::SetEnabled(AdKind kind, bool isEnabled) {
  if (_isInitialized) {
    _adsProvider->SetEnabled(kind, isEnabled);
  } else {
    _heldSettings[static_cast<std::size_t>(kind)] = isEnabled;
  }
}

void AdsEnableChangerProd::OnAdModuleInitialized() {
  // Set before the loop, or `SetEnabled` would put each held value back instead of forwarding it.
  _isInitialized = true;
  for (std::size_t kind = 0; kind < kAdKindCount; ++kind) {
    if (const auto held = std::exchange(_heldSettings[kind], {})) SetEnabled(static_cast<AdKind>(kind), *held);
  }
}

}  // namespace tessaly::platform
