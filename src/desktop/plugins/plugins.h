#pragma once

#include <string>

#include "base/value.h"

// Stand-ins for the plug-ins that a phone would have, one file each, behind the engine's registry of native classes.
// Nothing that they are given leaves the machine.

namespace tessaly::desktop {

struct PluginSettings {
  /// A map, served as the remote configuration.
  base::Value remoteConfig = base::Value::Map();
  /// The deep link that the application was launched with.
  std::string link;
  /// Whether there are interstitials and banners. Rewarded advertisements are always there.
  bool hasAds = false;
};

/// Installs them all for the running application, whose device must be configured. It counts as a new session.
void InstallPlugins(const PluginSettings& settings = {});

// Each on its own. Installing one again replaces it.
void InstallAbTestPlugin();
void InstallAdsPlugin(bool hasAds);
void InstallAnalyticsPlugin();
void InstallAppUpdatePlugin();
void InstallConfigPlugin(base::Value remoteConfig);
void InstallConsentPlugin();
void InstallCrashPlugin();
void InstallCrossPromoPlugin();
void InstallDisplayPlugin();
void InstallEnginePlugin();
void InstallIdentificationPlugin();
void InstallLifecyclePlugin();
void InstallMetricsPlugin();
void InstallRatePlugin();
void InstallStabilityPlugin();
void InstallSupportPlugin();
void InstallUtilsPlugin(std::string link);

}  // namespace tessaly::desktop
