#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <memory>

#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"

namespace tessaly::daily_challenge {

int CultureFirstDayOfWeek() {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(icu::Locale::getDefault(), status));
  if (U_FAILURE(status) || !calendar) return 0;
  const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
  // ICU counts Sunday as 1.
  return U_FAILURE(status) ? 0 : static_cast<int>(first) - 1;
}

}  // namespace tessaly::daily_challenge
