#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tournaments/ui/popups/tournaments_slided_pop_up_vc_base.h"
#include "tournaments/ui/tournament_ui_settings.h"

namespace tessaly::presentation {
class LocalizedLabelFieldV2;
}

namespace tessaly::tournaments {

/// How tournaments work, in the pages of the tournament's bundle; the calibration and leaderboards screens open it the
/// first time and from their help button.
class TournamentsTutorialPopUpVc final : public TournamentsSlidedPopUpVcBase<TournamentWithStepsSettings> {
 public:
  std::string ScreenId() const override { return "tournaments_tutorial_popup"; }
  /// While the tournament it was opened for is still the current one: a reply may replace or clear that one, which
  /// frees it, while the tutorial shows.
  bool IsSettingsValid() const override;

 protected:
  void OnOpen() override;
  /// Hands the pages their text keys.
  void ShowLogic(base::Action onComplete) override;
  void ClosePopUp() override;
  void RequestButtonSound() override;
  void SendOnBoardingStep(int stepNumber, int fromPage) override;
  /// The back key turns back a page, and on the first page leaves the tutorial, as from any pop-up.
  void OnSubscribe() override;

 private:
  int _step = 1;
  /// Kept at the opening, for what is sent once the tournament may have been freed.
  std::optional<std::string> _tournamentName;
};

/// Sets a tutorial page's text to the settings' key for its slide, when it starts.
class TutorialSlideTextConfigurator final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  /// The settings' keys, by slide; the pop-up hands them over as it places its pages.
  void SetKeys(std::vector<std::string> keys) { _keys = std::move(keys); }

 private:
  void Start() override;

  base::Ref<presentation::LocalizedLabelFieldV2> _textField;
  int _slideIndex = 0;
  std::optional<std::vector<std::string>> _keys;
};

}  // namespace tessaly::tournaments
