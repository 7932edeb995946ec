#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "daily_challenge/data/daily_records.h"

// What the daily challenge decides about days and months, as functions of the stored records and of the moment. The
// stores and screens read the clock once (`DailyChallengeTimeManager`) and pass what they read; these never read it.

namespace tessaly::daily_challenge {

class DailyChallengeSettings;

/// The months of the stored record, by key.
using StoredMonths = base::OrderedMap<std::string, DailyChallengeMonthData>;

/// A date inside the first month that a new record offers, made at `now`: the settings' install month (never later
/// than today), or `now` moved back by `MonthBeforeInstallDate` months, keeping its day (clipped to the month's
/// length) and time.
base::DateTime FirstMonthOfNewRecord(const DailyChallengeSettings& settings, base::DateTime now);

/// What a level's report does to its month's record.
enum class ProgressReport {
  /// A future day, a solved day, or the progress it has already: nothing changes.
  Refused,
  Stored,
  /// Stored, and the day was the month's last open one.
  StoredAndCompletedMonth,
};

/// Applies a report of `progress` for `date` to `month`, the record of the date's month, on the day `today`: a future
/// day takes nothing, the progress is clamped to 0..1, a solved day keeps its progress, and the month becomes
/// complete when every day holds exactly 1.
ProgressReport ApplyProgress(DailyChallengeMonthData& month, base::DateTime date, float progress, base::DateTime today);

/// The days still to solve: of every month not flagged complete, its open days, in today's month only up to today.
int AvailableDays(const StoredMonths& months, base::DateTime today);

/// Some day of `month`, the record of today's month, from its first up to today is still open.
bool HasOpenDaysUpToToday(const DailyChallengeMonthData& month, base::DateTime today);

/// The first days of the months that the calendar offers, oldest first: from the first month to today's month, or,
/// with the clock set back before the first month, from today's month to the first.
std::vector<base::DateTime> CalendarMonths(base::DateTime firstMonth, base::DateTime today);

/// The blank cells before the 1st of `month` on a page whose week begins on `firstDayOfWeek` (Sunday 0).
int LeadingBlanks(base::DateTime month, int firstDayOfWeek);

/// Every day of `stored`, the record of `month`, is solved as far as the player can go: the month is flagged
/// complete, or it is today's month and every day up to today is solved.
bool IsCompletedAllAvailableDays(const DailyChallengeMonthData& stored, base::DateTime month, base::DateTime today);

}  // namespace tessaly::daily_challenge
