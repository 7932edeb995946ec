// Lifecycle: one session a run, however long the window stays minimised.

#include "base/json.h"
#include "desktop/plugins/common/installation.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::desktop {
namespace {

constexpr const char* kSessionMessage = "ZLSessionStateChanged";

// Asked of the installation at each call, so every message and both id methods report whatever
// number it holds then.
int Session() {
  return engine::System<Installation>().Session();
}

// With session 7 and the state "started" this is an object whose "state" is "started" and whose
// "id" is the number 7.
std::string SessionData(const char* state) {
  return base::ToJson(base::Value::Map{{"state", state}, {"id", Session()}});
}

/// At once, because no frame runs while the application is paused or after it has quit.
void Announce(const char* applicationState, const char* sessionState) {
  const Messenger& messenger = engine::System<Messenger>();
  messenger.SendNow("ZLApplicationStateChanged", StateData(applicationState));
  messenger.SendNow(kSessionMessage, SessionData(sessionState));
}

// Neither subscription is ever removed here, so a second run would announce each change twice.
void StartSession() {
  SendMessage(kSessionMessage, SessionData("started"));
  engine::Application& application = engine::Application::Current();
  // A pause may still turn out to be the end, hence "may_stop"; coming back reports "merged" and
  // starts no session.
  application.PauseChanged.Subscribe(
      [](bool isPaused) { isPaused ? Announce("background", "may_stop") : Announce("foreground", "merged"); });
  application.Quitting.Subscribe([] { Announce("background", "stopped"); });
}

}  // namespace

void InstallLifecyclePlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.lifecycle.engine.LifecyclePlugin");
  // The flag lives in the closure: the first call swaps false for true and starts the session, and
  // later calls find true and do nothing. Installing the plug-in again begins with a new flag.
  plugin->Define("LifecycleInit", [hasStarted = false]() mutable {
    if (!std::exchange(hasStarted, true)) StartSession();
  });
  plugin->Define("GetCurrentSessionId", &Session);
  plugin->Define("GetCurrentSessionNs", &Session);
}

}  // namespace tessaly::desktop
