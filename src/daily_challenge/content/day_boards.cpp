/*
 * Names the resource that holds a month's board lines and looks up one day's line in its text,
 * parsing the JSON afresh on each call and keeping nothing between calls.
 */
#include "daily_challenge/content/day_boards.h"

#include "base/format.h"
#include "base/json.h"

namespace tessaly::daily_challenge {

std::string MonthBoardsResourceName(int month, int year) {
  return base::Format("dc{0:D2}_{1}_boards", month, year);
}

std::optional<std::string> DayBoardLine(base::DateTime day, std::string_view monthBoards) {
  const std::optional<base::Value> boards = monthBoards.empty() ? std::nullopt : base::TryParseJson(monthBoards);
  if (!boards || !boards->IsList()) return std::nullopt;
  const std::string key = base::Format("{0:D2}.{1:D2}.{2}", day.Day(), day.Month(), day.Year());
  // Entries of another shape are passed over, as is a matching key whose value is not text; the
  // first full match wins.
  for (const base::Value& entry : boards->AsList()) {
    const base::Value* entryKey = entry.IsMap() ? entry.Find("key") : nullptr;
    const base::Value* line = entry.IsMap() ? entry.Find("value") : nullptr;
    if (entryKey && entryKey->IsText() && entryKey->AsText() == key && line && line->IsText()) return line->AsText();
  }
  return std::nullopt;
}

}  // namespace tessaly::daily_challenge
