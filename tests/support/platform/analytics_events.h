#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace tessaly::test {

struct AnalyticsEvent {
  std::string name;
  base::Value params;
  /// The parameters exactly as they were sent.
  std::string json;

  /// A parameter as text, whatever its type; empty when it is absent.
  std::string operator[](std::string_view key) const;
};

std::ostream& operator<<(std::ostream& out, const AnalyticsEvent& event);

/// What the analytics stand-in has written to the data folder, oldest first: every event, or those of one name.
/// Throws for a line that is not JSON.
std::vector<AnalyticsEvent> AnalyticsEvents(std::string_view name = {});
/// The reports of failures that were survived.
std::vector<AnalyticsEvent> HandledExceptions();
void ClearAnalyticsEvents();

}  // namespace tessaly::test
