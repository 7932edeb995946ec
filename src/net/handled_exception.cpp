#include "net/handled_exception.h"

#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::net {

void SendHandledException(std::string_view module, std::string_view version, std::string_view source,
                          std::string_view reason, platform::OptionalText obj, std::string_view message) {
  platform::ZorvaneAnalytics::Create("game_handled_exception")
      .AddParam("module", module)
      .AddParam("version", version)
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParamIfNotNull("object", obj)
      .AddOptionalParam("message", obj.has_value(), message)
      .Send(false, "SendGameHandledException");
}

}  // namespace tessaly::net
