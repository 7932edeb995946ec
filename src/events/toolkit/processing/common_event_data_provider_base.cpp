/*
 * Passes failures on to the core analytics through a plain function, which keeps that header out
 * of the class template calling it.
 */
#include "events/toolkit/processing/common_event_data_provider_base.h"

#include "events/processing/analytics/events_core_analytics.h"

namespace tessaly::events {

void ReportDataProviderFailure(std::string_view source, platform::HandledExceptionReason reason,
                               std::string_view subject, std::string_view message) {
  EventsCoreAnalytics::GameHandledExceptionInternal(source, reason, subject, message);
}

}  // namespace tessaly::events
