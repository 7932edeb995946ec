/*
 * Takes a link's text through a chain of early exits: it must parse, name a supported target and
 * find a window able to open. What passes goes to the shared UI controller, which picks the screen
 * by the tournament's state.
 */
#include "tournaments/ui/tournaments_deep_link_controller.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/links/deep_link.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/ui/i_tournaments_windows.h"
#include "tournaments/ui/tournaments_ui_controller.h"

namespace tessaly::tournaments {

namespace {
constexpr std::array<std::string_view, 2> kSupportedTargets = {"tournaments", "universal"};
}

TournamentsDeepLinkController::TournamentsDeepLinkController(TournamentsUiController& ui) : _ui(ui) {}

bool TournamentsDeepLinkController::OpenTournamentsScreenFromDeeplink(const std::string& text) {
  const std::optional<core::DeepLink> link = core::DeepLink::Parse(text);
  if (!link) return false;
  if (std::find(kSupportedTargets.begin(), kSupportedTargets.end(), link->Target()) == kSupportedTargets.end())
    return false;
  ITournamentsWindows& windows = _ui.Windows();
  if (!windows.IsAvailable()) return false;
  // Returns before the analytics call, so a link followed with the leaderboards already open is
  // handled but not counted.
  if (windows.IsLeaderboardsOpen()) return true;
  const bool opened = _ui.OpenCurrentTournamentInfoScreen({}, kPlacement, /*sendRequest=*/true);
  TournamentsAnalytics::Deeplink(link->Target(), opened);
  return opened;
}

}  // namespace tessaly::tournaments
