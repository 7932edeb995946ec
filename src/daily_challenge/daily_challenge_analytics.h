/*
 * Declares the daily challenge's reporting as one class of static functions, with no object to
 * make and no state to hold. Callers hand over dates, enums and raw numbers, and the event
 * functions turn them into parameters. The helpers at the end are the conversions that several
 * events share, and they can be called without sending anything.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "daily_challenge/placements.h"

namespace tessaly::platform {
// Declared by name alone, since only a reference to it is needed here. Code that fills or sends a
// builder must include its real header.
class ZorvaneAnalytics;
}

namespace tessaly::daily_challenge {

/// Every analytics event of the daily challenge, each with its parameters in order and then "module_ver".
class DailyChallengeAnalytics {
 public:
  // Screen names, which none of the event functions below takes. The win and lose texts equal two
  // event names, but those are separate literals in the source file, so changing one leaves the
  // other as it is.
  static constexpr const char* kScreenCalendar = "dc_calendar";
  static constexpr const char* kScreenTutorial = "dc_tutorial";
  static constexpr const char* kScreenGetAward = "dc_get_award";
  static constexpr const char* kScreenWin = "dc_win_screen";
  static constexpr const char* kScreenLose = "dc_lose_screen";
  static constexpr const char* kScreenNoInternet = "dc_no_internet";
  static constexpr const char* kScreenWrongTime = "dc_wrong_time";
  static constexpr const char* kScreenDownloadError = "dc_download_error";
  /// "context" of "dc_error" is cut to this many characters.
  static constexpr std::size_t kErrorMessageLength = 32;

  static void DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state);
  static void DailyChallengeCalendarInfoShow();
  static void DailyChallengeMonthShow(base::DateTime month, CalendarMoving by);
  // Only the year and month of `month` are reported; its day is ignored.
  static void DailyChallengeCalendarPlay(SelectedDay day, int dayDiff, int monthDiff, base::DateTime month,
                                         SelectedDayState state, float progress, float available,
                                         PlayClickSource source, PlayClickType type, std::string_view userLevel,
                                         std::string_view levelId);
  static void DailyChallengeCupGot(int count, int monthDiff, std::string_view monthYear, std::string_view userLevel);
  // Both keys are month keys such as "3_2024", not dates.
  static void DailyChallengeDownloadCatalogFinished(std::string_view fromKey, std::string_view toKey, bool success,
                                                    std::string_view error);
  static void DailyChallengeDownloadPackStart(std::string_view monthKey);
  static void DailyChallengeDownloadPackFinish(std::string_view monthKey, bool success, std::string_view error);
  static void DailyChallengeBanner(LoadingState state);
  static void DailyChallengeNoContent(PopupReason reason);
  static void DailyChallengeError(ErrorCode errorCode, std::string_view context, ErrorType errorType);
  // `widgetsNames` may be empty, which is reported as the type "default".
  static void DailyChallengeLoseScreen(const std::vector<std::string>& widgetsNames, int completedPercent,
                                       std::string_view levelId, base::DateTime month, SelectedDay day, int dayDiff);
  static void DailyChallengeWinScreen(const std::vector<std::string>& widgetsNames, std::string_view levelId,
                                      base::DateTime month, SelectedDay day, int dayDiff);
  static void DailyChallengeLoseScreenClose(const std::vector<std::string>& widgetsNames, LoseScreenAction action);
  static void DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type);

  /// "3_2024" to "2024_03"; empty for a key that does not split in two.
  static std::string ConvertDateToYYYYMMFormat(std::string_view key);
  static std::string GetLoadingStateString(LoadingState state);
  /// "number:context", cut to 32 characters.
  static std::string ErrorMessage(ErrorCode errorCode, std::string_view context);
  // Adds the parameter without sending, so a caller with its own builder still has to send it.
  static void AddVersion(platform::ZorvaneAnalytics& builder);
};

}  // namespace tessaly::daily_challenge
