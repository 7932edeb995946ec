#include "awards/texts/hijri_date.h"

#include <unicode/ucal.h>

#include "base/errors.h"

namespace tessaly::awards {

CalendarDay ToHijri(base::DateTime date) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUCalendarPointer calendar(ucal_open(u"UTC", -1, "@calendar=islamic-tbla", UCAL_DEFAULT, &status));
  const auto milliseconds = date.WithKind(base::DateTimeKind::Utc).ToUnixMilliseconds();
  ucal_setMillis(calendar.getAlias(), static_cast<UDate>(milliseconds), &status);
  const auto field = [&](UCalendarDateFields which) { return ucal_get(calendar.getAlias(), which, &status); };
  const CalendarDay day{field(UCAL_DATE), field(UCAL_MONTH) + 1, field(UCAL_YEAR)};
  if (U_FAILURE(status)) throw base::Error(std::string("No Hijri calendar: ") + u_errorName(status));
  return day;
}

}  // namespace tessaly::awards
