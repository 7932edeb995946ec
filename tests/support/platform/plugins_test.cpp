#include "support/platform/plugins_test.h"

#include "base/json.h"
#include "engine/native/native_classes.h"

namespace tessaly::test {

void PluginsTest::Restart() {
  EngineTest::Restart();
  // The kept settings go in again, so configuration, advertisements and link carry over to the new
  // session.
  desktop::InstallPlugins(_settings);
}

void PluginsTest::SetRemoteConfig(std::string_view json) {
  _settings.remoteConfig = base::ParseJson(json);
  desktop::InstallConfigPlugin(_settings.remoteConfig);
  // While nobody listens, the answer is lost.
  engine::NativeClass("com.zorvane.config.engine.ConfigPlugin")->Call("ConfigInit");
  RunFrames();
}

void PluginsTest::TurnAdsOn() {
  _settings.hasAds = true;
  desktop::InstallAdsPlugin(true);
}

void PluginsTest::SetLaunchLink(std::string link) {
  _settings.link = std::move(link);
  desktop::InstallUtilsPlugin(_settings.link);
}

}  // namespace tessaly::test
