#pragma once

#include <string>

#include "tournaments/ui/popups/tournaments_slided_pop_up_vc_base.h"
#include "tournaments/ui/tournament_ui_settings.h"

namespace tessaly::tournaments {

/// The end of a tournament with several medals: one page a medal, turned by its button; collecting closes it.
class TournamentsFinishedWithAwards final : public TournamentsSlidedPopUpVcBase<TournamentAwardsPopUpSettings> {
 public:
  std::string ScreenId() const override { return "tournaments_finish_awards"; }
  bool IsSettingsValid() const override;

 protected:
  void OnOpen() override;
  void ShowLogic(base::Action onComplete) override;
  void ClosePopUp() override;
  void RequestButtonSound() override;
  void SendOnBoardingStep(int stepNumber, int fromPage) override;
  void AfterHide() override;
};

}  // namespace tessaly::tournaments
