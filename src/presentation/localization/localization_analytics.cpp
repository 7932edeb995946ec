#include "presentation/localization/localization_analytics.h"

#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::presentation {

void LocalizationAnalytics::SendHandledException(std::string_view source, ExceptionReason reason,
                                                 std::string_view subject, std::string_view message) {
  platform::ZorvaneAnalytics::Create("game_handled_exception")
      .AddParam("module", kModuleName)
      .AddParam("version", kVersion)
      .AddParam("source", source)
      .AddParam("reason", base::EnumName(reason))
      .AddParam("subject", subject)
      .AddOptionalParam("message", !message.empty(), message)
      .Send(false, "SendHandledException");
}

}  // namespace tessaly::presentation
