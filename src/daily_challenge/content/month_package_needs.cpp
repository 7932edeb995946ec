/*
 * Turns a month key into two named requirements for a package, each pairing a resource name with a
 * check of its text. The checks hold their own copy of the month, so they may run after the call
 * has returned. The titles check also writes through the caller's pointer, which must still be
 * valid whenever that check runs.
 */
#include "daily_challenge/content/month_package_needs.h"

#include <map>

#include "base/json.h"
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"
#include "daily_challenge/content/day_boards.h"
#include "daily_challenge/data/daily_dates.h"
#include "game/levels/level_record.h"

namespace tessaly::daily_challenge {
namespace {

/// Whether `holds` answers true for every day of the month.
template <class Holds>
bool EveryDay(base::DateTime month, const Holds& holds) {
  // Stops at the first day that fails. February 2024 is checked through day 29, February 2023
  // through day 28.
  for (int day = 1, last = base::DateTime::DaysInMonth(month.Year(), month.Month()); day <= last; ++day) {
    if (!holds(base::DateTime(month.Year(), month.Month(), day))) return false;
  }
  return true;
}

}  // namespace

std::optional<net::PackageNeeds> MonthPackageNeeds(std::string_view monthKey, std::optional<MonthTitles>* titles) {
  base::DateTime month;
  if (!DailyChallengeUtils::FromDateStringBackend(monthKey, month)) return std::nullopt;
  const auto titlesRead = [month, titles](std::string_view text) {
    std::optional<MonthTitles> read = MonthTitles::Read(text);
    const bool listsEveryDay = read && EveryDay(month, [&](base::DateTime day) { return read->Lists(day); });
    // Moved only after the day check, which still reads from it. A list that misses a day is
    // handed over all the same.
    if (titles) *titles = std::move(read);
    return listsEveryDay;
  };
  const auto boardsRead = [month](std::string_view text) {
    const std::optional<base::Value> boards = base::TryParseJson(text);
    if (!boards || !boards->IsList()) return false;
    // As a day's level reads it: the first entry of the day's key.
    std::map<std::string, std::string, std::less<>> lines;
    for (const base::Value& entry : boards->AsList()) {
      const base::Value* key = entry.IsMap() ? entry.Find("key") : nullptr;
      const base::Value* line = entry.IsMap() ? entry.Find("value") : nullptr;
      if (key && key->IsText() && line && line->IsText()) lines.emplace(key->AsText(), line->AsText());
    }
    return EveryDay(month, [&](base::DateTime day) {
      const auto line = lines.find(MonthTitles::DayKey(day));
      // An unplayable line in a day's first entry fails the month, even if a later duplicate would
      // play.
      return line != lines.end() && game::IsPlayableBoardLine(line->second);
    });
  };
  return net::PackageNeeds{{.name = MonthTitlesResourceName(month.Month(), month.Year()), .reads = titlesRead},
                           {.name = MonthBoardsResourceName(month.Month(), month.Year()), .reads = boardsRead}};
}

}  // namespace tessaly::daily_challenge
