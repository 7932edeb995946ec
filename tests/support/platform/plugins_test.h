#pragma once

#include "desktop/plugins/plugins.h"
#include "support/engine/engine_test.h"
#include "support/platform/analytics_events.h"
#include "support/platform/native_calls.h"

namespace tessaly::test {

/// The engine with the desktop's stand-ins for the native plug-ins, and no service yet.
class PluginsTest : public EngineTest {
 public:
  PluginsTest() { desktop::InstallPlugins(); }

  /// Quits and starts the next session on the same data folder.
  void Restart();

  /// `json` is an object. It runs one frame, in which a game that has asked already gets the new configuration.
  void SetRemoteConfig(std::string_view json);
  /// Interstitials and banners, as with `--ads`. Call it before the ads manager starts.
  void TurnAdsOn();
  void SetLaunchLink(std::string link);

 private:
  desktop::PluginSettings _settings;
};

}  // namespace tessaly::test
