// The plug-ins' common ground: the message handler, the build's flags, the status bar and the volume.

#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::desktop {

void InstallEnginePlugin() {
  // Being a constant, it can be used in the lambda below without a capture.
  constexpr int kFullVolume = 15;

  const auto plugin = engine::RegisterNativeClass("com.zorvane.modules.engine.EnginePlugin");
  plugin->Define("GetModuleVersion", [] { return "2.11.0"; });
  // The stream is not looked at: each one counts as unmuted and at full volume.
  plugin->Define("isStreamMute", [](int /*stream*/) { return false; });
  plugin->Define("getStreamVolume", [](int /*stream*/) { return kFullVolume; });
  IgnoreCalls(*plugin, {"ShowStatusBar", "HideStatusBar"});

  const auto wrapper = engine::RegisterNativeClass("com.zorvane.wrappers.WrapperAndroid");
  // The game must call this before any method that answers by message, such as AdsInit, or the
  // answer is dropped.
  wrapper->Define("SetEngineMessageHandler",
                  [](const std::string& /*options*/, std::shared_ptr<engine::NativeObject> handler) {
                    engine::System<Messenger>().SetHandler(std::move(handler));
                  });

  // The class name is put together at installation, from the package name of that moment. DEBUG is
  // a field, hence Set and not Define.
  engine::RegisterNativeClass(engine::Device::PackageName() + ".BuildConfig")->Set("DEBUG", false);
}

}  // namespace tessaly::desktop
