#pragma once

#include <string>

namespace tessaly::tournaments {

class TournamentsUiController;

/// Opens the current tournament from a link whose target is "tournaments" or "universal", in any case.
class TournamentsDeepLinkController {
 public:
  static constexpr const char* kPlacement = "deeplink";

  /// `ui` must outlive it.
  explicit TournamentsDeepLinkController(TournamentsUiController& ui);

  /// False for a link of another target, or while no window can open. True when the leaderboards are on screen
  /// already; otherwise whether a screen opened, which "tournaments_deeplink" reports.
  bool OpenTournamentsScreenFromDeeplink(const std::string& text);

 private:
  TournamentsUiController& _ui;
};

}  // namespace tessaly::tournaments
