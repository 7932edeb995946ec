/*
 * Fills one module report and sends it. Whether the message goes along depends on `obj` being
 * present, not on its text: an empty object still counts.
 */
#include "net/handled_exception.h"

#include "platform/analytics/module_report.h"

namespace tessaly::net {

void SendHandledException(std::string_view module, std::string_view version, std::string_view source,
                          std::string_view reason, platform::OptionalText obj, std::string_view message) {
  platform::BeginModuleReport(module, version, source, reason)
      .AddParamIfNotNull("object", obj)
      .AddOptionalParam("message", obj.has_value(), message)
      .Send(false, "SendGameHandledException");
}

}  // namespace tessaly::net
