#pragma once

#include "base/enum_names.h"

namespace tessaly::tournaments {

class TournamentEvent;

enum class TournamentsPopUpType { None, CalibrationPassed, EventFinished, Tutorial };
TESSALY_ENUM_NAMES(TournamentsPopUpType, None, CalibrationPassed, EventFinished, Tutorial)

/// What the model and the lifecycle ask of the screens. The module's UI lane implements it; until then, and while the
/// module runs without screens, `NoTournamentsUiController` answers.
class ITournamentsUiController {
 public:
  virtual ~ITournamentsUiController() = default;

  /// Queues a pop-up, shown when the host calls `TryShowPendingPopUp`.
  virtual void RequestPopUp(TournamentsPopUpType type) = 0;
  /// A finished tournament whose end the player should see: shows the finish pop-up now or queues it. The UI then
  /// calls the lifecycle's finish hooks.
  virtual void ProceedEventFinish(bool forceShow) = 0;
  virtual bool TryShowPendingPopUp() = 0;
  /// A banner was shown for the first time in a tournament.
  virtual void OnBannerShown() = 0;
};

class NoTournamentsUiController final : public ITournamentsUiController {
 public:
  void RequestPopUp(TournamentsPopUpType) override {}
  void ProceedEventFinish(bool) override {}
  bool TryShowPendingPopUp() override { return false; }
  void OnBannerShown() override {}
};

}  // namespace tessaly::tournaments
