#pragma once

#include "base/enum_names.h"

// The names of both are the texts of analytics events.
namespace tessaly::daily_challenge {

/// Where a day's level was started.
enum class PlayClickSource { action_sheet, banner, calendar, win_screen, lose_screen };
TESSALY_ENUM_NAMES(PlayClickSource, action_sheet, banner, calendar, win_screen, lose_screen)

/// Where the calendar was opened from.
enum class ShowCalendarPlacement { banner, start_screen, game_screen, win_screen, awards };
TESSALY_ENUM_NAMES(ShowCalendarPlacement, banner, start_screen, game_screen, win_screen, awards)

}  // namespace tessaly::daily_challenge
