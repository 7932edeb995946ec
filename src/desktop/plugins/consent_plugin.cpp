// Consent: always given, since nothing is collected. The privacy screens say so.

#include "desktop/plugins/common/event_log.h"
#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "desktop/plugins/screens/overlay.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"
#include "engine/scene/main_thread.h"

namespace tessaly::desktop {

void InstallConsentPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.consent2.engine.ConsentPlugin");
  plugin->Define("ConsentInit", [] {
    // One frame late, so that the session, which the game asks for next, has started before anything waits for it.
    engine::MainThread::Post([] { SendMessage("ZConsent", R"({"consent":true})"); });
  });
  plugin->Define("HasConsent", [] { return true; });
  plugin->Define("GetApplies", [] { return 0; });
  plugin->Define("SendEventWithConsentParams",
                 [](const std::string& event) { engine::System<EventLog>().Append(event, R"({"consent":true})"); });
  IgnoreCalls(*plugin, {"SubscribeOnConsentChanges", "SubscribeOnDeleteUserData", "DeleteUserDataFinished"});

  plugin->Define("ShowPrivacyPolicy", [] { Overlay::Show("privacy_policy"); });
  plugin->Define("ShowPrivacySettings", [] { Overlay::Show("privacy_choices"); });
  plugin->Define("ShowPrivacyPreferences", [] { Overlay::Show("privacy_choices"); });
  plugin->Define("ShowTerms", [] { Overlay::Show("terms"); });
}

}  // namespace tessaly::desktop
