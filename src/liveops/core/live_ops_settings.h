#pragma once

#include <cstdint>
#include <string>

#include "base/ref.h"
#include "engine/scene/asset.h"

namespace tessaly::presentation {
class SoundEngineSettingsScriptable;
}

namespace tessaly::liveops {

/// The endpoint choice; the module always speaks to the release one.
enum class LiveOpsConfigUrl { ApiRelease = 0, ApiDevelop = 1, Local = 2 };

/// How the module is set up, on the controller's template.
class LiveOpsSettings final : public engine::DataAsset {
 public:
  static constexpr const char* Tag = "[liveops]";
  static constexpr std::int32_t kDefaultAppId = 100100;

  /// Of config and CDN-list requests, in seconds.
  std::int32_t RequestTimeoutConfigs = 20;
  /// Of pack downloads, in seconds.
  std::int32_t RequestTimeoutContent = 180;

  void Describe(base::Fields& fields) override;

  LiveOpsConfigUrl TargetUrl() const { return LiveOpsConfigUrl::ApiRelease; }
  /// The application's version text.
  std::string AppVersion() const;
  bool SyncLevelsInProgress() const { return _syncLevelsInProgress; }
  std::int32_t AppId() const { return _appIdAndroid; }
  void SetAppId(std::int32_t appId) { _appIdAndroid = appId; }
  /// With "{backend}" replaced by `net::BackendAddress`.
  std::string ConfigUrl() const;
  std::string CdnUrl() const;
  bool UseCustomSoundAsset() const { return _useCustomSoundAsset; }
  const base::Ref<presentation::SoundEngineSettingsScriptable>& SoundAsset() const { return _soundEngineSettings; }
  float PostcardWinDelay() const { return _postcardWinDelay; }

 private:
  std::int32_t _appIdAndroid = kDefaultAppId;
  bool _syncLevelsInProgress = false;
  std::string _configUrl = "{backend}/liveops/api/v1/event";
  std::string _cdnUrl = "{backend}/liveops/api/coord";
  bool _useCustomSoundAsset = false;
  base::Ref<presentation::SoundEngineSettingsScriptable> _soundEngineSettings;
  float _postcardWinDelay = 0.5f;
};

}  // namespace tessaly::liveops
