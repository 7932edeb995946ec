#pragma once

#include <cstdint>

#include "base/enum_names.h"

namespace tessaly::liveops {

/// Where the event screen was opened from.
enum class LiveOpsScreenPlacement {
  Tutorial = 1,
  RewardPopup = 2,
  GameScreen = 4,
  WinScreen = 8,
  Banner = 16,
  LoseScreen = 32,
  Deeplink = 64,
};
TESSALY_ENUM_NAMES(LiveOpsScreenPlacement, Tutorial, RewardPopup, GameScreen, WinScreen, Banner, LoseScreen, Deeplink)

/// The placement as analytics names it.
enum class OpenPlacement {
  none = 0,
  g_startscreen = 1,
  g_event_banner_active = 2,
  g_event_winscreen = 3,
  ge_screen = 4,
  g_event_gamescreen = 5,
  g_event_losescreen = 6,
  g_event_deeplink = 7,
};
TESSALY_ENUM_NAMES(OpenPlacement, none, g_startscreen, g_event_banner_active, g_event_winscreen, ge_screen,
                   g_event_gamescreen, g_event_losescreen, g_event_deeplink)

/// Throws `ArgumentOutOfRangeError` named "placement" for a value outside the table.
OpenPlacement GetAnalytics(LiveOpsScreenPlacement placement);

/// What the event screen opens with.
struct EventScreenSettings {
  std::int32_t CurrentPage = -1;
  liveops::OpenPlacement Placement = liveops::OpenPlacement::none;
  LiveOpsScreenPlacement OpenPlacement = LiveOpsScreenPlacement::Banner;
  /// The tutorial opens by itself, on the first visit.
  bool IsOnBoarding = false;
  /// The tutorial page shown first.
  std::int32_t TargetTutorialPage = 0;
};

}  // namespace tessaly::liveops
