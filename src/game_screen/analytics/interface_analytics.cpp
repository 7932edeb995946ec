/*
 * Sends the events for hints, screens, settings and the tutorial, each method building and sending
 * one event on the spot. The classes hold no data, so calls are independent and may come in any
 * order. The screen and settings methods drop calls with missing names silently, without telling
 * the caller; the hint and tutorial methods send whatever numbers they get.
 */
#include "game_screen/analytics/interface_analytics.h"

#include <algorithm>

#include "game_screen/analytics/analytic_constants.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::game_screen {
namespace {

using namespace AnalyticConstants;
using platform::ZorvaneAnalytics;

// Names must match exactly, including case. A new screen or tooltip has to be added here, or its
// display is never reported.
constexpr std::string_view kAllowedScreens[] = {"main_screen",           "win_screen",
                                                "lose_screen",           "tie_screen",
                                                "word_definition_popup", "word_definition_error_popup",
                                                "dictionary_tooltip",    "word_used_tooltip",
                                                "empty_tooltip",         "character_tooltip",
                                                "no_moves_tooltip",      "n_rounds_tooltip",
                                                "no_uncaptured_tooltip"};

}  // namespace

void HintAnalytics::SendHintUsed(int levelNumber) const {
  ZorvaneAnalytics::Create(Events::HintUse).AddParam(Params::LevelNum, levelNumber).Send(false, __func__);
}

void HintAnalytics::SendHintNeeded(int levelNumber) const {
  ZorvaneAnalytics::Create(Events::HintNeeded).AddParam(Params::LevelNum, levelNumber).Send(false, __func__);
}

// Unlike the other two hint events, this one also carries an amount, passed on unchecked.
void HintAnalytics::SendHintAdd(int levelNumber, int number) const {
  ZorvaneAnalytics::Create(Events::HintAdd)
      .AddParam(Params::LevelNum, levelNumber)
      .AddParam(Params::Number, number)
      .Send(false, __func__);
}

// Static, so a caller can test a name without having a sender at hand.
bool ScreenAnalytics::IsScreenAllowed(std::string_view screen) {
  return std::ranges::count(kAllowedScreens, screen) > 0;
}

void ScreenAnalytics::SentScreen(std::string_view screen) const {
  if (!IsScreenAllowed(screen)) return;
  ZorvaneAnalytics::Create(Events::Screen).AddParam(Params::Screen, screen).Send(false, __func__);
}

// The list of allowed screens is not consulted here, so an action can be reported for a screen
// whose display is not. An empty action is still sent.
void ScreenAnalytics::SentScreenAction(std::string_view screen, std::string_view action) const {
  if (screen.empty()) return;
  ZorvaneAnalytics::Create(Events::ScreenAction)
      .AddParam(Params::Screen, screen)
      .AddParam(Params::Action, action)
      .Send(false, __func__);
}

void SettingsAnalytics::SendSettingsDisplay(std::string_view placement) const {
  if (placement.empty()) return;
  ZorvaneAnalytics::Create(Events::SettingsDisplay).AddParam(Params::Placement, placement).Send(false, __func__);
}

void SettingsAnalytics::SendSettingsAction(std::string_view placement, std::string_view action) const {
  // Both parts are required, whereas a screen action needs only its screen.
  if (placement.empty() || action.empty()) return;
  ZorvaneAnalytics::Create(Events::SettingsAction)
      .AddParam(Params::Placement, placement)
      .AddParam(Params::Action, action)
      .Send(false, __func__);
}

void TutorialAnalytics::SentTutorialScreen(int step) const {
  // The step goes out as a number under the parameter that holds a name in the screen events.
  ZorvaneAnalytics::Create(Events::TutorialDisplay).AddParam(Params::Screen, step).Send(false, __func__);
}

// The action is always "continue", so the step alone tells these events apart.
void TutorialAnalytics::SentTutorialAction(int step) const {
  ZorvaneAnalytics::Create(Events::TutorialAction)
      .AddParam(Params::Screen, step)
      .AddParam(Params::Action, "continue")
      .Send(false, __func__);
}

void TutorialAnalytics::SentTutorialFinish() const {
  ZorvaneAnalytics::Create(Events::TutorialFinish).Send(false, __func__);
}

}  // namespace tessaly::game_screen
