#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace tessaly::daily_challenge {

/// The resource of a month's package that holds a board for each of its days, as "dc05_2024_boards": a list of
/// entries `{key: "DD.MM.YYYY", value: LINE}` in the form of the month's titles, LINE a line of the ladder's levels.
/// A month without it plays the ladder's board on each day.
std::string MonthBoardsResourceName(int month, int year);

/// The board line that the month's boards text gives `day`; none when it gives none, or is no such list.
std::optional<std::string> DayBoardLine(base::DateTime day, std::string_view monthBoards);

}  // namespace tessaly::daily_challenge
