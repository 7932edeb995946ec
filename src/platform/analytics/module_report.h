#pragma once

#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::platform {

/// Begins the "game_handled_exception" of a module that has a version of its own: module, version, source (unless
/// absent) and reason, in this order. The caller adds its details and sends it.
inline ZorvaneAnalytics& BeginModuleReport(std::string_view module, std::string_view version, OptionalText source,
                                           const ReasonText& reason) {
  return ZorvaneAnalytics::Create("game_handled_exception")
      .AddParam("module", module)
      .AddParam("version", version)
      .AddParamIfNotNull("source", source)
      .AddParam("reason", reason.text);
}

}  // namespace tessaly::platform
