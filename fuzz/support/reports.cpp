/*
 * Registers a native analytics class whose event method accepts its two strings and does nothing
 * with them.
 */
#include "fuzz/support/reports.h"

#include <string>

#include "engine/native/native_classes.h"

namespace tessaly::fuzz {

void DropReports() {
  engine::RegisterNativeClass("com.zorvane.analytics.engine.AnalyticsPlugin")
      ->Define("AnalyticsSendEvent", [](const std::string& /*event*/, const std::string& /*params*/) {});
}

}  // namespace tessaly::fuzz
