#pragma once

#include "base/date_time.h"

namespace tessaly::awards {

struct CalendarDay {
  int day = 0;
  int month = 0;
  int year = 0;
};

/// The day of `date` in the arithmetic Hijri calendar, whatever the time zone.
CalendarDay ToHijri(base::DateTime date);

}  // namespace tessaly::awards
