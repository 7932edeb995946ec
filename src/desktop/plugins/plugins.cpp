#include "desktop/plugins/plugins.h"

namespace tessaly::desktop {

void InstallPlugins(const PluginSettings& settings) {
  InstallAbTestPlugin();
  InstallAdsPlugin(settings.hasAds);
  InstallAnalyticsPlugin();
  InstallAppUpdatePlugin();
  InstallConfigPlugin(settings.remoteConfig);
  InstallConsentPlugin();
  InstallCrashPlugin();
  InstallCrossPromoPlugin();
  InstallDisplayPlugin();
  InstallEnginePlugin();
  InstallIdentificationPlugin();
  InstallLifecyclePlugin();
  InstallMetricsPlugin();
  InstallRatePlugin();
  InstallStabilityPlugin();
  InstallSupportPlugin();
  InstallUtilsPlugin(settings.link);
}

}  // namespace tessaly::desktop
