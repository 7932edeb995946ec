#pragma once

#include "base/enum_names.h"

// The names of all of these are the texts of analytics events.
namespace tessaly::daily_challenge {

/// Where a day's level was started.
enum class PlayClickSource { action_sheet, banner, calendar, win_screen, lose_screen };
TESSALY_ENUM_NAMES(PlayClickSource, action_sheet, banner, calendar, win_screen, lose_screen)

/// Where the calendar was opened from.
enum class ShowCalendarPlacement { banner, start_screen, game_screen, win_screen, awards };
TESSALY_ENUM_NAMES(ShowCalendarPlacement, banner, start_screen, game_screen, win_screen, awards)

/// Whether the package of the month on show is there; `local` is sent as the empty text.
enum class LoadingState { loading, ready, local };
TESSALY_ENUM_NAMES(LoadingState, loading, ready, local)

/// Why the module asks the host for an error popup.
enum class PopupReason { no_internet, no_content, incorrect_date };
TESSALY_ENUM_NAMES(PopupReason, no_internet, no_content, incorrect_date)

/// How a month page came on show.
enum class CalendarMoving { swipe, arrow_tap, show_calendar };
TESSALY_ENUM_NAMES(CalendarMoving, swipe, arrow_tap, show_calendar)

enum class SelectedDay { current, past };
TESSALY_ENUM_NAMES(SelectedDay, current, past)

/// Declared for the catalogue of events; nothing sends it.
enum class SelectedMonth { current, past };
TESSALY_ENUM_NAMES(SelectedMonth, current, past)

/// `new` is a keyword, so this one has its names written out.
enum class SelectedDayState { new_day, inprogress, completed };
inline const char* SelectedDayStateName(SelectedDayState state) {
  return state == SelectedDayState::inprogress  ? "inprogress"
         : state == SelectedDayState::completed ? "completed"
                                                : "new";
}

enum class PlayClickType { start, restart };
TESSALY_ENUM_NAMES(PlayClickType, start, restart)

enum class LoseScreenAction { restart, calendar, back };
TESSALY_ENUM_NAMES(LoseScreenAction, restart, calendar, back)

/// What failed, for "dc_error".
enum class ErrorType { dc_content, cup, os };
TESSALY_ENUM_NAMES(ErrorType, dc_content, cup, os)

enum class ToastScreen { cup, calendar };
TESSALY_ENUM_NAMES(ToastScreen, cup, calendar)

enum class DailyChallengeToastType { error, offline };
TESSALY_ENUM_NAMES(DailyChallengeToastType, error, offline)

/// The numbers of "dc_error".
enum class ErrorCode {
  CantParseServerTime = 1,
  WriteToFile = 2,
  ApplyUpdates = 3,
  DeleteFile = 4,
  ContentIsNotValid = 5,
  CantParseContent = 6,
  CantParseCdn = 7,
  EmptyCdnList = 8,
  NoExpectedData = 9,
};

}  // namespace tessaly::daily_challenge
