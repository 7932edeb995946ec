/*
 * Translates the place the event screen was opened from into the value that analytics reports.
 */
#include "liveops/core/live_ops_screen_placement.h"

#include "base/errors.h"

namespace tessaly::liveops {

OpenPlacement GetAnalytics(LiveOpsScreenPlacement placement) {
  switch (placement) {
    case LiveOpsScreenPlacement::Tutorial:
    // Both share `none`, so analytics can't tell these two placements apart.
    case LiveOpsScreenPlacement::RewardPopup:
      return OpenPlacement::none;
    case LiveOpsScreenPlacement::GameScreen:
      return OpenPlacement::g_event_gamescreen;
    case LiveOpsScreenPlacement::WinScreen:
      return OpenPlacement::g_event_winscreen;
    case LiveOpsScreenPlacement::Banner:
      return OpenPlacement::g_event_banner_active;
    case LiveOpsScreenPlacement::LoseScreen:
      return OpenPlacement::g_event_losescreen;
    case LiveOpsScreenPlacement::Deeplink:
      return OpenPlacement::g_event_deeplink;
  }
  // Reached by values that match no case. The placements are powers of two, so a combination such
  // as 4 + 8 = 12 also throws.
  throw base::ArgumentOutOfRangeError("placement");
}

}  // namespace tessaly::liveops
