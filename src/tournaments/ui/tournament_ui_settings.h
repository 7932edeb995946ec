#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/guard.h"
#include "base/ref.h"
#include "tournaments/tournaments_services.h"
#include "ui/slides/slided_pages.h"

namespace tessaly::tournaments {

class TournamentEvent;

/// What a tournament screen or pop-up is opened with. The tournament is the lifecycle's current one as the window
/// opens; a reply may clear or replace it, which frees it and leaves the reference testing false, while the window
/// shows, so a window keeps what it sends later (the tournament's name) from the opening. The settings are dropped when
/// it hides.
struct TournamentUISettings {
  /// What the window reaches of the module and the application; the windows that open it set it.
  TournamentsServicesPtr Services;
  base::Ref<TournamentEvent> Tournament;
  /// The screen id of the window on top when it was asked for, or a fixed word such as "deeplink".
  std::string Placement;
  /// The leaderboards ask the backend for fresh boards when they open.
  bool SendRequest = false;
  /// Runs one frame after the pop-up closed.
  base::Action OnClose;
  bool OverrideSorting = false;
  int SortingOrder = -1;
};

struct TournamentAwardPopUpSettings : TournamentUISettings {
  std::uint32_t MedalId = 0;
};

struct TournamentWithStepsSettings : ui::PagesSettings {
  TournamentsServicesPtr Services;
  base::Ref<TournamentEvent> Tournament;
  std::string Placement;
  bool OverrideSorting = false;
  int SortingOrder = -1;
};

struct TournamentAwardsPopUpSettings : TournamentWithStepsSettings {
  std::vector<std::uint32_t> Medals;
  base::Action OnClose;
};

}  // namespace tessaly::tournaments
