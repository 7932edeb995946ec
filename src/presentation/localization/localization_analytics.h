/*
 * Gives localization code one static entry point for reporting failures it has handled, so that
 * each report carries the same module name and version.
 */
#pragma once

#include <string_view>

#include "platform/analytics/handled_exception_reason.h"

namespace tessaly::presentation {

/// Reports the failures that localization survives.
struct LocalizationAnalytics {
  using ExceptionReason = platform::HandledExceptionReason;

  static constexpr std::string_view kModuleName = "localization";
  static constexpr std::string_view kVersion = "2.3.2";

  // Stateless, so it can be called from const methods.
  static void SendHandledException(std::string_view source, ExceptionReason reason, std::string_view subject,
                                   std::string_view message = {});
};

}  // namespace tessaly::presentation
