/*
 * Decides which days and months are open, solved or offered, from the records and a moment passed
 * in by the caller. ApplyProgress is the one function here that changes a record; the others only
 * read or compute. Day loops stop at the smaller of the calendar limit and the record's own count,
 * so a short or absent day array is never read past its end.
 */
#include "daily_challenge/data/day_rules.h"

#include <algorithm>
#include <cmath>

#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/data/daily_dates.h"

namespace tessaly::daily_challenge {

base::DateTime FirstMonthOfNewRecord(const DailyChallengeSettings& settings, base::DateTime now) {
  if (!settings.UseStaticData()) return now.AddMonths(-settings.MonthBeforeInstallDate());
  const base::DateTime today = now.Date();
  // A year and month that make no date, such as month 13, fall back to January 2021.
  const base::DateTime installMonth =
      base::DateTime::TryCreate(settings.InstallDateYear(), settings.InstallDateMonth(), 1)
          .value_or(base::DateTime(2021, 1, 1));
  return std::min(installMonth, today);
}

ProgressReport ApplyProgress(DailyChallengeMonthData& month, base::DateTime date, float progress,
                             base::DateTime today) {
  if (date.Date() > today) return ProgressReport::Refused;
  progress = std::clamp(progress, 0.0f, 1.0f);
  const float current = month.Get(date.Day());
  // A solved day is final: a later report of 0.3 cannot reopen it.
  if (std::abs(current - 1) <= kEpsilon) return ProgressReport::Refused;
  if (std::abs(current - progress) <= kEpsilon) return ProgressReport::Refused;
  // Stored before the test below, which reads the whole array and must see this day's new value.
  month.Set(date.Day(), progress);
  // The month counts a day as solved only at exactly 1, unlike the day itself.
  if (std::abs(1 - progress) < kEpsilon && !month.IsCompletedMonth &&
      std::ranges::all_of(*month.Days(), [](float p) { return p >= 1.0f; })) {
    month.IsCompletedMonth = true;
    return ProgressReport::StoredAndCompletedMonth;
  }
  return ProgressReport::Stored;
}

int AvailableDays(const StoredMonths& months, base::DateTime today) {
  const std::string currentKey = DailyChallengeUtils::ToDateStringBackend(today);
  int available = 0;
  for (const auto& [key, month] : months) {
    if (month.IsCompletedMonth || !month.Days()) continue;
    // On 10 March the March record counts days 1 to 10, while other months count in full.
    const int lastDay = key == currentKey ? today.Day() : month.Count();
    for (int day = 1; day <= std::min(lastDay, month.Count()); ++day) {
      if (std::abs(1 - month.Get(day)) > kEpsilon) ++available;
    }
  }
  return available;
}

bool HasOpenDaysUpToToday(const DailyChallengeMonthData& month, base::DateTime today) {
  for (int day = 1; day <= std::min(today.Day(), month.Count()); ++day) {
    if (!IsDayComplete(month.Get(day))) return true;
  }
  return false;
}

std::vector<base::DateTime> CalendarMonths(base::DateTime firstMonth, base::DateTime today) {
  const base::DateTime first = DailyChallengeUtils::MonthOf(firstMonth);
  const base::DateTime current = DailyChallengeUtils::MonthOf(today);
  std::vector<base::DateTime> months;
  const base::DateTime last = std::max(first, current);
  // Both ends are first days, so the step never skips a short month. From 15 November 2023 to 3
  // February 2024 this gives four months.
  for (base::DateTime month = std::min(first, current); month <= last; month = month.AddMonths(1))
    months.push_back(month);
  return months;
}

int LeadingBlanks(base::DateTime month, int firstDayOfWeek) {
  // Adding 7 keeps the remainder from going negative. September 2024 starts on a Sunday, so with
  // weeks from Monday it is (0 - 1 + 7) % 7 = 6 blanks.
  return (static_cast<int>(DailyChallengeUtils::MonthOf(month).DayOfWeek()) - firstDayOfWeek + 7) % 7;
}

bool IsCompletedAllAvailableDays(const DailyChallengeMonthData& stored, base::DateTime month, base::DateTime today) {
  if (stored.IsCompletedMonth) return true;
  // A month other than today's counts only through its flag, which was tested above.
  if (DailyChallengeTimeManager::MonthDifference(month, today) != 0) return false;
  for (int day = 1; day <= std::min(today.Day(), stored.Count()); ++day) {
    if (std::abs(stored.Get(day) - 1) > kEpsilon) return false;
  }
  return true;
}

}  // namespace tessaly::daily_challenge
