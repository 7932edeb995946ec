/*
 * Turns each call into at most one analytics event. Methods about a tournament start from a shared
 * helper that adds its name and the module's version, then chain their own parameters and end with
 * Send; Deeplink and OnError have no tournament name and build theirs directly. Nothing is kept
 * between calls, so repeats are not filtered here. Each method passes its own __func__ to Send, so
 * that call cannot move into the helper, where it would name the helper instead.
 */
#include "tournaments/tournaments_analytics.h"

#include "platform/analytics/zorvane_analytics.h"
#include "tournaments/tournaments_constants.h"

namespace tessaly::tournaments {
namespace {

using platform::ZorvaneAnalytics;
using Event = TournamentsAnalytics::Event;

// Hands back the unfinished event by reference; it goes out only at the caller's Send.
ZorvaneAnalytics& Begin(Event event, const std::string& name) {
  return ZorvaneAnalytics::Create(event).AddParam("id", name).AddParam("module_ver", std::string(Constants::Version));
}

}  // namespace

// The table is indexed by the enumerator's number, so it must keep CloseAction's order: collect is
// 2 and gives "collect", continue_ is 3 and gives "continue". The view points at a string literal
// and stays valid for good.
std::string_view TournamentsAnalytics::ActionName(CloseAction action) {
  // "continue" is a keyword, so its enumerator has a trailing underscore.
  static constexpr std::string_view names[] = {"play", "claim", "collect", "continue", "ok",
                                               "back", "close", "info",    "done",     "retry"};
  return names[static_cast<int>(action)];
}

void TournamentsAnalytics::TournamentCalibrationFinish(const std::string& name, int gamesCount, int scoreGroup,
                                                       int timezone) {
  Begin(Event::tournaments_calibration_finish, name)
      .AddParam("loc", gamesCount)
      .AddParam("skill_group", scoreGroup)
      .AddParam("time_zone", timezone)
      .Send(false, __func__);
}

void TournamentsAnalytics::TournamentScreen(const std::string& name, PopupType screen, const std::string& placement,
                                            int number) {
  // Tested before Begin, so that no event is even started for the banner.
  if (screen == PopupType::tr_banner) return;
  auto& event = Begin(Event::tournaments_screen, name)
                    .AddParam("screen", base::EnumName(screen))
                    .AddParam("placement", placement);
  // The number is sent as text, 3 as "3"; for other screens the argument is dropped.
  if (screen == PopupType::tr_calibration) event.AddParam("number", std::to_string(number));
  event.Send(false, __func__);
}

void TournamentsAnalytics::TournamentScreenWithStep(const std::string& name, PopupType screen,
                                                    const std::string& placement, int step) {
  // Other screens send nothing at all, not even an event without the step.
  if (screen != PopupType::tr_onboarding) return;
  Begin(Event::tournaments_screen, name)
      .AddParam("screen", base::EnumName(screen) + std::to_string(step))
      .AddParam("placement", placement)
      .Send(false, __func__);
}

// Unlike TournamentScreen, this leaves no screen out: an action on tr_banner is sent too.
void TournamentsAnalytics::TournamentScreenAction(const std::string& name, PopupType screen, CloseAction action) {
  Begin(Event::tournaments_screen_action, name)
      .AddParam("action", std::string(ActionName(action)))
      .AddParam("screen", base::EnumName(screen))
      .Send(false, __func__);
}

// Joins the step to any screen's name, so tr_onboarding with step 2 gives "tr_onboarding2", the
// same text that TournamentScreenWithStep sends for it.
void TournamentsAnalytics::TournamentScreenActionWithStep(const std::string& name, PopupType screen, CloseAction action,
                                                          int step) {
  Begin(Event::tournaments_screen_action, name)
      .AddParam("action", std::string(ActionName(action)))
      .AddParam("screen", base::EnumName(screen) + std::to_string(step))
      .Send(false, __func__);
}

void TournamentsAnalytics::TournamentFinish(const std::string& name, const std::string& awardSum,
                                            const std::string& placeSum, const std::string& awardBest,
                                            const std::string& placeBest) {
  Begin(Event::tournaments_finish, name)
      .AddParam("award_sum", awardSum)
      .AddParam("place_sum", placeSum)
      .AddParam("award_best", awardBest)
      .AddParam("place_best", placeBest)
      .Send(false, __func__);
}

void TournamentsAnalytics::DownLoadError(const std::string& name, const std::string& message) {
  Begin(Event::tournaments_download_error, name)
      .AddParam("content", "resources")
      .AddParam("message", message)
      .Send(false, __func__);
}

void TournamentsAnalytics::ContentError(const std::string& name) {
  Begin(Event::tournaments_content_error, name).AddParam("content", "resources").Send(false, __func__);
}

void TournamentsAnalytics::NewTournament(const std::string& name, const std::string& state) {
  Begin(Event::tournaments_new, name).AddParam("state", state).Send(false, __func__);
}

// Does not check that this is the first showing; the caller must.
void TournamentsAnalytics::ShowBannerFirst(const std::string& name) {
  Begin(Event::tournaments_show_banner_first, name).Send(false, __func__);
}

void TournamentsAnalytics::Deeplink(const std::string& url, bool hasTournament) {
  // A link may arrive without a tournament, so there is no "id"; hasTournament becomes 1 or 0.
  ZorvaneAnalytics::Create(Event::tournaments_deeplink)
      .AddParam("url", url)
      .AddParam("result", hasTournament ? 1 : 0)
      .Send(false, __func__);
}

void TournamentsAnalytics::OnError(const std::string& source, const std::string& reason) {
  // The version goes out as "version" here, not as the "module_ver" that Begin adds.
  ZorvaneAnalytics::Create(Event::game_handled_exception)
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParam("version", std::string(Constants::Version))
      .Send(false, __func__);
}

}  // namespace tessaly::tournaments
