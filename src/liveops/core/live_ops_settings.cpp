/*
 * Binds the module's settings to their template keys and turns the stored address patterns into
 * usable addresses on request.
 */
#include "liveops/core/live_ops_settings.h"

#include "engine/device/device.h"
#include "net/http/backend_address.h"
#include "presentation/sound/sound_engine_settings.h"

namespace tessaly::liveops {

// Every key is optional, so a template names just the values it sets.
void LiveOpsSettings::Describe(base::Fields& fields) {
  fields.Optional("RequestTimeoutConfigs", RequestTimeoutConfigs);
  fields.Optional("RequestTimeoutContent", RequestTimeoutContent);
  fields.Optional("appIdAndroid", _appIdAndroid);
  fields.Optional("syncLevelsInProgress", _syncLevelsInProgress);
  fields.Optional("configUrl", _configUrl);
  fields.Optional("cdnUrl", _cdnUrl);
  fields.Optional("useCustomSoundAsset", _useCustomSoundAsset);
  fields.Optional("soundEngineSettings", _soundEngineSettings);
  fields.Optional("postcardWinDelay", _postcardWinDelay);
}

std::string LiveOpsSettings::AppVersion() const {
  return engine::Device::Version();
}

// The field keeps its "{backend}" pattern and is resolved at each call, so no earlier result is
// held here.
std::string LiveOpsSettings::ConfigUrl() const {
  return net::BackendAddress::Resolve(_configUrl);
}

std::string LiveOpsSettings::CdnUrl() const {
  return net::BackendAddress::Resolve(_cdnUrl);
}

}  // namespace tessaly::liveops
