/*
 * Declares the static calls that report the module's moments, with the enums that choose the
 * event, the screen and the closing action. Screens are sent under their enumerators' spelling
 * through base::EnumName, while actions take their text from ActionName. There is no object to
 * create and no order of calls to keep.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/enum_names.h"

namespace tessaly::tournaments {

/// Every analytics event of the module. "id" is always the tournament's name, never its uuid.
class TournamentsAnalytics {
 public:
  enum class Event {
    tournaments_calibration_finish,
    tournaments_screen,
    tournaments_screen_action,
    tournaments_finish,
    tournaments_download_error,
    tournaments_new,
    tournaments_show_banner_first,
    tournaments_content_error,
    tournaments_deeplink,
    game_handled_exception,
  };

  // The spelling is data: a screen's enumerator name is sent as the "screen" parameter, so
  // renaming one changes what the reports hold.
  enum class PopupType {
    tr_event_reward,
    tr_event_next_time,
    tr_event_calibration,
    tr_screen_sum_tab,
    tr_screen_best_tab,
    tr_screen,
    tr_calibration,
    tr_onboarding,
    tr_banner,
    tr_game,
    tr_lb_anim,
    tr_no_connection,
  };

  // The order counts, as ActionName uses the value as an index: a new action needs its text at the
  // same place in that table.
  enum class CloseAction { play, claim, collect, continue_, ok, back, close, info, done, retry };

  static void TournamentCalibrationFinish(const std::string& name, int gamesCount, int scoreGroup, int timezone);
  /// Nothing for `tr_banner`; "number" only for `tr_calibration`.
  static void TournamentScreen(const std::string& name, PopupType screen, const std::string& placement, int number);
  /// Only for `tr_onboarding`, whose step follows its name.
  static void TournamentScreenWithStep(const std::string& name, PopupType screen, const std::string& placement,
                                       int step);
  static void TournamentScreenAction(const std::string& name, PopupType screen, CloseAction action);
  static void TournamentScreenActionWithStep(const std::string& name, PopupType screen, CloseAction action, int step);
  // The award and place texts are sent as given, so the caller formats them.
  static void TournamentFinish(const std::string& name, const std::string& awardSum, const std::string& placeSum,
                               const std::string& awardBest, const std::string& placeBest);
  static void DownLoadError(const std::string& name, const std::string& message);
  static void ContentError(const std::string& name);
  static void NewTournament(const std::string& name, const std::string& state);
  static void ShowBannerFirst(const std::string& name);
  static void Deeplink(const std::string& url, bool hasTournament);
  static void OnError(const std::string& source, const std::string& reason);

  // Gives the text sent as "action", which equals the enumerator except for continue_, sent as
  // "continue".
  static std::string_view ActionName(CloseAction action);
};

// These lists repeat the enumerators above in the same order; keep both in step.
TESSALY_ENUM_NAMES(TournamentsAnalytics::Event, tournaments_calibration_finish, tournaments_screen,
                   tournaments_screen_action, tournaments_finish, tournaments_download_error, tournaments_new,
                   tournaments_show_banner_first, tournaments_content_error, tournaments_deeplink,
                   game_handled_exception)
TESSALY_ENUM_NAMES(TournamentsAnalytics::PopupType, tr_event_reward, tr_event_next_time, tr_event_calibration,
                   tr_screen_sum_tab, tr_screen_best_tab, tr_screen, tr_calibration, tr_onboarding, tr_banner, tr_game,
                   tr_lb_anim, tr_no_connection)

}  // namespace tessaly::tournaments
