/*
 * Builds one report of a survived failure under the module's name and version and sends it at
 * once; an empty message is marked as absent, so callers need not supply one.
 */
#include "presentation/localization/localization_analytics.h"

#include "platform/analytics/module_report.h"

namespace tessaly::presentation {

void LocalizationAnalytics::SendHandledException(std::string_view source, ExceptionReason reason,
                                                 std::string_view subject, std::string_view message) {
  platform::BeginModuleReport(kModuleName, kVersion, source, reason)
      .AddParam("subject", subject)
      .AddOptionalParam("message", !message.empty(), message)
      .Send(false, "SendHandledException");
}

}  // namespace tessaly::presentation
