#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace tessaly::daily_challenge {

/// A month's level titles by day, read once from the list in its package: `[{"key": "07.03.2024", "value": "…"}]`.
class MonthTitles {
 public:
  /// None for a text that is not a JSON list. An entry that does not read (not an object with a text key and title,
  /// or a title with a lone surrogate, a byte that is not UTF-8 or a raw control) is left out, so that its day falls
  /// back to its own title and the other days keep theirs. Titles are kept plain and cut far beyond what any place
  /// shows, so that a package with huge titles costs little once read.
  static std::optional<MonthTitles> Read(std::string_view text);

  /// The title of the day, if the month has one for it.
  std::optional<std::string> TitleOf(base::DateTime day) const;
  /// Whether the list has an entry for the day, with a title that reads or one that falls back to the day's own.
  bool Lists(base::DateTime day) const { return _days.contains(DayKey(day)); }
  std::size_t Count() const { return _titles.size(); }

  /// The key of a day in the list, as "07.03.2024".
  static std::string DayKey(base::DateTime day);

 private:
  std::map<std::string, std::string, std::less<>> _titles;
  std::set<std::string, std::less<>> _days;
};

}  // namespace tessaly::daily_challenge
