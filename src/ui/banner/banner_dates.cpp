#include "ui/banner/banner_dates.h"

#include <utility>

#include "base/errors.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::ui {

bool BannerDates::TryUpdate(std::string_view eventId, const std::function<void()>& update) {
  if (IsRefused(eventId)) return false;
  try {
    update();
    return true;
  } catch (const base::ArgumentError& error) {
    // Date-times and spans raise argument errors, out of range, for whatever leaves the calendar.
    _refusedEvent = eventId;
    if (!std::exchange(_isReported, true)) {
      platform::ZorvaneAnalytics::HandledException(
          _banner, "[Banner] Its dates cannot be shown, hidden: ", platform::HandledExceptionReason::invalid_value, {},
          eventId, base::DescribeError(error));
    }
    return false;
  }
}

}  // namespace tessaly::ui
