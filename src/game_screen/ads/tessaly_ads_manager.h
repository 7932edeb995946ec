#pragma once

#include "platform/ads/ads_manager.h"

namespace tessaly::game_screen {

/// The game's advertisement manager. Made by `WrapperContext::Create`.
class TessalyAdsManager final : public platform::AdsManager {
 public:
  using AdsManager::AdsManager;

  int GetBannerHeight() override { return _bannerHeight = AdsManager::GetBannerHeight(); }

 private:
  /// The height read last, in pixels.
  int _bannerHeight = 0;
};

}  // namespace tessaly::game_screen
