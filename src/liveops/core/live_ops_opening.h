#pragma once

#include <functional>
#include <string_view>

#include "liveops/core/live_ops_screen_placement.h"

namespace tessaly::liveops {

class LiveOpsController;

/// How the controller opens the current event's screen, from the game, its end, the banner or a link, and how it
/// leaves it for the host's start screen.
class LiveOpsOpening {
 public:
  explicit LiveOpsOpening(LiveOpsController& controller) : _controller(controller) {}

  /// False unless a current event is initialised and all its packs are valid.
  bool OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement);
  /// With the open data as given, as the popups over the screen do.
  bool OpenLiveOpsEventScreen(const EventScreenSettings& settings);
  /// Opens only a link to the live-ops that fits the current, started event; reports the link either way.
  bool OpenLiveOpsScreenFromDeeplink(std::string_view link);
  /// How the event screen window opens; without one nothing opens.
  void SetEventScreenOpener(std::function<bool(const EventScreenSettings&)> opener) {
    _eventScreenOpener = std::move(opener);
  }
  bool HasEventScreenOpener() const { return static_cast<bool>(_eventScreenOpener); }
  void OpenStartScreen();
  void HideAllLiveOpsUi();

 private:
  LiveOpsController& _controller;
  std::function<bool(const EventScreenSettings&)> _eventScreenOpener;
};

}  // namespace tessaly::liveops
