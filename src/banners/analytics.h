/*
 * Forwards failure reports to the platform's analytics and fills in the module's name and version,
 * so that callers give only the source, the reason and the optional texts.
 */
#pragma once

#include <string_view>

#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::banners {

namespace Constants {
inline constexpr std::string_view ModuleName = "com.zorvane.zorbanners";
inline constexpr std::string_view ModuleVersion = "1.0.0";
}  // namespace Constants

namespace Analytics {

/// Reports a failure that the carousel survived.
inline void HandledException(std::string_view source, platform::HandledExceptionReason reason,
                             platform::OptionalText obj, platform::OptionalText message) {
  // The version goes before the two optional texts, in the platform's order of arguments.
  platform::ZorvaneAnalytics::HandledException(Constants::ModuleName, source, reason, Constants::ModuleVersion, obj,
                                               message);
}

}  // namespace Analytics
}  // namespace tessaly::banners
