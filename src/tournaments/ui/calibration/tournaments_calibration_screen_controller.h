#pragma once

#include <optional>
#include <string>

#include "tournaments/tournaments_analytics.h"
#include "tournaments/ui/calibration/tournaments_calibration_screen_view.h"
#include "tournaments/ui/tournament_ui_settings.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::tournaments {

/// The tournament screen while the player still plays calibration games: how many are left, with the marked part of
/// the sentence highlighted, and play, help and back. The first time, the tutorial opens over it.
class TournamentsCalibrationScreenController final
    : public ui::AbstractWindowController<TournamentsCalibrationScreenView>,
      public ui::IOpen<TournamentUISettings> {
 public:
  static constexpr const char* kScreenId = "tournaments_calibration";

  std::string ScreenId() const override { return kScreenId; }
  void Open(TournamentUISettings settings) override;

  /// The description for `count` games left.
  std::string GetLabelText(int count) const;

 private:
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnSubscribe() override;
  void OnHide(bool playAnimation, base::Action onComplete) override;
  void OnTournamentUpdated();
  void OnBackButton();
  void OnInfoButton();
  void OnPlayButton(engine::Rect rect);
  void SendAction(TournamentsAnalytics::CloseAction action) const;
  bool IsSettingsValid() const { return _settings && _settings->Tournament; }

  std::optional<TournamentUISettings> _settings;
  /// From the settings of the last opening; kept after they are dropped, until the next.
  TournamentsServicesPtr _services;
  /// Of the tournament that the screen was opened for.
  std::string _tournamentName;
};

}  // namespace tessaly::tournaments
