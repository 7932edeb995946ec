// Analytics: events go to the event log as they are, without the common properties.

#include "desktop/plugins/common/event_log.h"
#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/plugins.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::desktop {

void InstallAnalyticsPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.analytics.engine.AnalyticsPlugin");
  EventLog& log = engine::System<EventLog>();
  plugin->Define("AnalyticsSendEvent",
                 [&log](const std::string& event, const std::string& params) { log.Append(event, params); });
  IgnoreCalls(*plugin, {"AnalyticsSetProperty", "AnalyticsRemoveProperty"});
}

}  // namespace tessaly::desktop
