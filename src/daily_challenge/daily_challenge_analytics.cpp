/*
 * Builds analytics events and sends them. An event method names its event, adds its parameters as
 * text or numbers, and passes the builder to the local Send, which appends the module version and
 * sends it under the method's name. Small helpers fix the text form of dates, month keys,
 * fractions and errors. This code keeps nothing between calls, so no event depends here on another
 * having gone before.
 */
#include "daily_challenge/daily_challenge_analytics.h"

#include "base/format.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "daily_challenge/module_version.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::daily_challenge {
namespace {

using platform::ZorvaneAnalytics;

// March 2024 gives "2024_03", the same form that ConvertDateToYYYYMMFormat makes from a month key.
std::string MonthYYYY_MM(base::DateTime month) {
  return base::Format("{0:0000}_{1:00}", month.Year(), month.Month());
}
// Any day of May 2024 gives "2024-05-01". The win and lose screens send their month this way, with
// hyphens and a day, unlike the calendar events.
std::string MonthFirstDay(base::DateTime month) {
  return base::Format("{0:0000}-{1:00}-01", month.Year(), month.Month());
}
// Two decimals, so that 0.5 goes out as "0.50".
std::string Fraction(float value) {
  return base::Format("{0:F2}", value);
}

// Tells only whether the list has entries; the names themselves travel in "widgets" where an event
// sends them.
std::string WidgetsType(const std::vector<std::string>& widgets) {
  return widgets.empty() ? "default" : "widget";
}

// The names "a" and "b" become "a/b", so the order of the list shows in the event.
std::string JoinWidgets(const std::vector<std::string>& widgets) {
  return base::Join(widgets, "/");
}

// The version goes in here, after the event's own parameters, so an event that ends in this call
// cannot miss it. The builder must be complete by then, since it is sent straight away.
void Send(ZorvaneAnalytics& builder, std::string_view caller) {
  DailyChallengeAnalytics::AddVersion(builder);
  builder.Send(false, caller);
}

}  // namespace

void DailyChallengeAnalytics::AddVersion(ZorvaneAnalytics& builder) {
  builder.AddParam("module_ver", kModuleVersion);
}

// Swaps the two parts as text and parses no number: "11_2024" gives "2024_11", while "2024" has a
// single part and gives the empty text.
std::string DailyChallengeAnalytics::ConvertDateToYYYYMMFormat(std::string_view key) {
  if (key.empty()) return {};
  const auto parts = base::Split(key, '_');
  if (parts.size() != 2) return {};
  // A one-character month gets a leading zero, so that results sort as text in order of time.
  return parts[1] + "_" + (parts[0].size() == 1 ? "0" + parts[0] : parts[0]);
}

// The local state is sent as empty text, any other by its enum name.
std::string DailyChallengeAnalytics::GetLoadingStateString(LoadingState state) {
  return state == LoadingState::local ? std::string() : std::string(base::EnumName(state));
}

// The number comes first so that the cut takes from the end of the context: code 7 with 40 plain
// letters gives "7:" and the first 30 of them.
std::string DailyChallengeAnalytics::ErrorMessage(ErrorCode errorCode, std::string_view context) {
  // The context may hold a server's reply, which need not be text.
  const std::string message = std::to_string(static_cast<int>(errorCode)) + ":" + base::SanitizeUtf8(context);
  // The limit counts UTF-16 units, in which a character beyond the basic plane, such as most
  // emoji, takes two, so fewer characters may fit.
  return std::string(base::CutToUtf16Length(message, kErrorMessageLength));
}

void DailyChallengeAnalytics::DailyChallengeCalendarShow(ShowCalendarPlacement placement, LoadingState state) {
  Send(ZorvaneAnalytics::Create("dc_calendar_show")
           .AddParam("from", base::EnumName(placement))
           .AddParam("state", GetLoadingStateString(state)),
       "DailyChallengeCalendarShow");
}

// Has no parameters of its own, so the version is all that is added.
void DailyChallengeAnalytics::DailyChallengeCalendarInfoShow() {
  Send(ZorvaneAnalytics::Create("dc_calendar_info_show"), "DailyChallengeCalendarInfoShow");
}

void DailyChallengeAnalytics::DailyChallengeMonthShow(base::DateTime month, CalendarMoving by) {
  Send(ZorvaneAnalytics::Create("dc_calendar_month_show")
           .AddParam("month", MonthYYYY_MM(month))
           .AddParam("by", base::EnumName(by)),
       "DailyChallengeMonthShow");
}

// The day and month differences go out as text and keep their sign. The two fractions are rounded:
// a progress of one third is sent as "0.33".
void DailyChallengeAnalytics::DailyChallengeCalendarPlay(SelectedDay day, int dayDiff, int monthDiff,
                                                         base::DateTime month, SelectedDayState state, float progress,
                                                         float available, PlayClickSource source, PlayClickType type,
                                                         std::string_view userLevel, std::string_view levelId) {
  Send(ZorvaneAnalytics::Create("dc_calendar_play")
           .AddParam("day", base::EnumName(day))
           .AddParam("day_diff", std::to_string(dayDiff))
           .AddParam("month", MonthYYYY_MM(month))
           .AddParam("month_diff", std::to_string(monthDiff))
           .AddParam("state", SelectedDayStateName(state))
           .AddParam("progress", Fraction(progress))
           .AddParam("available", Fraction(available))
           .AddParam("user_level", userLevel)
           .AddParam("level_id", levelId)
           .AddParam("source", base::EnumName(source))
           .AddParam("type", base::EnumName(type)),
       "DailyChallengeCalendarPlay");
}

// `monthYear` goes out as the caller wrote it, without the conversion from a month key that the
// download events make.
void DailyChallengeAnalytics::DailyChallengeCupGot(int count, int monthDiff, std::string_view monthYear,
                                                   std::string_view userLevel) {
  Send(ZorvaneAnalytics::Create("dc_calendar_cupGot")
           .AddParam("count", std::to_string(count))
           .AddParam("month_diff", std::to_string(monthDiff))
           .AddParam("month", monthYear)
           .AddParam("user_level", userLevel),
       "DailyChallengeCupGot");
}

// An empty or malformed key does not hold the event back; that end of the range is then sent as
// empty text.
void DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(std::string_view fromKey, std::string_view toKey,
                                                                    bool success, std::string_view error) {
  Send(ZorvaneAnalytics::Create("dc_download_catalog_finish")
           .AddParam("from", ConvertDateToYYYYMMFormat(fromKey))
           .AddParam("to", ConvertDateToYYYYMMFormat(toKey))
           .AddParam("success", success ? 1 : 0)
           .AddParam("error", error),
       "DailyChallengeDownloadCatalogFinished");
}

void DailyChallengeAnalytics::DailyChallengeDownloadPackStart(std::string_view monthKey) {
  Send(ZorvaneAnalytics::Create("dc_download_pack_start").AddParam("month", ConvertDateToYYYYMMFormat(monthKey)),
       "DailyChallengeDownloadPackStart");
}

// `error` is sent whatever `success` says, so the caller decides what a successful download shows
// there.
void DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(std::string_view monthKey, bool success,
                                                               std::string_view error) {
  Send(ZorvaneAnalytics::Create("dc_download_pack_finish")
           .AddParam("month", ConvertDateToYYYYMMFormat(monthKey))
           .AddParam("success", success ? 1 : 0)
           .AddParam("error", error),
       "DailyChallengeDownloadPackFinish");
}

// Uses the same state text as the calendar's show event, so the two can be compared.
void DailyChallengeAnalytics::DailyChallengeBanner(LoadingState state) {
  Send(ZorvaneAnalytics::Create("dc_banner").AddParam("state", GetLoadingStateString(state)), "DailyChallengeBanner");
}

void DailyChallengeAnalytics::DailyChallengeNoContent(PopupReason reason) {
  Send(ZorvaneAnalytics::Create("dc_no_content").AddParam("reason", base::EnumName(reason)), "DailyChallengeNoContent");
}

void DailyChallengeAnalytics::DailyChallengeError(ErrorCode errorCode, std::string_view context, ErrorType errorType) {
  Send(ZorvaneAnalytics::Create("dc_error")
           .AddParam("type", base::EnumName(errorType))
           .AddParam("message", ErrorMessage(errorCode, context)),
       "DailyChallengeError");
}

// `completedPercent` is sent as a number under the name "issue", whereas `dayDiff` goes as text.
void DailyChallengeAnalytics::DailyChallengeLoseScreen(const std::vector<std::string>& widgetsNames,
                                                       int completedPercent, std::string_view levelId,
                                                       base::DateTime month, SelectedDay day, int dayDiff) {
  Send(ZorvaneAnalytics::Create("dc_lose_screen")
           .AddParam("type", WidgetsType(widgetsNames))
           .AddParam("issue", completedPercent)
           .AddParam("widgets", JoinWidgets(widgetsNames))
           .AddParam("level_id", levelId)
           .AddParam("month", MonthFirstDay(month))
           .AddParam("day", base::EnumName(day))
           .AddParam("day_diff", std::to_string(dayDiff)),
       "DailyChallengeLoseScreen");
}

// Shares its parameters with the lose screen in name and form, apart from "issue", which a win
// does not send. A change to a shared one has to be made in both to keep them alike.
void DailyChallengeAnalytics::DailyChallengeWinScreen(const std::vector<std::string>& widgetsNames,
                                                      std::string_view levelId, base::DateTime month, SelectedDay day,
                                                      int dayDiff) {
  Send(ZorvaneAnalytics::Create("dc_win_screen")
           .AddParam("type", WidgetsType(widgetsNames))
           .AddParam("widgets", JoinWidgets(widgetsNames))
           .AddParam("level_id", levelId)
           .AddParam("month", MonthFirstDay(month))
           .AddParam("day", base::EnumName(day))
           .AddParam("day_diff", std::to_string(dayDiff)),
       "DailyChallengeWinScreen");
}

// Tells whether there were widgets but not which; the names are in "dc_lose_screen".
void DailyChallengeAnalytics::DailyChallengeLoseScreenClose(const std::vector<std::string>& widgetsNames,
                                                            LoseScreenAction action) {
  Send(ZorvaneAnalytics::Create("dc_lose_screen_close")
           .AddParam("type", WidgetsType(widgetsNames))
           .AddParam("action", base::EnumName(action)),
       "DailyChallengeLoseScreenClose");
}

void DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen screen, DailyChallengeToastType type) {
  Send(ZorvaneAnalytics::Create("dc_toast_show")
           .AddParam("screen", base::EnumName(screen))
           .AddParam("type", base::EnumName(type)),
       "DailyChallengeToastShow");
}

}  // namespace tessaly::daily_challenge
