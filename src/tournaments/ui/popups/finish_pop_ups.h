#pragma once

#include <optional>
#include <string>

#include "tournaments/tournaments_analytics.h"
#include "tournaments/ui/tournament_ui_settings.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::awards {
class AwardPictureView;
}
namespace tessaly::presentation {
class LocalizedLabelFieldV2;
}
namespace tessaly::engine {
class Button;
class Canvas;
class Label;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

/// What the tournaments' one-button pop-ups share: analytics when shown and pressed, the settings' sorting order, the
/// back key as the button, and the settings' `OnClose` one frame after the pop-up hid. Invalid settings still open the
/// pop-up, without analytics.
template <class TSettings>
class FinishPopUpBase : public ui::AbstractWindowViewController, public ui::IOpen<TSettings> {
 public:
  void Describe(base::Fields& fields) override;
  void Open(TSettings settings) override;

 protected:
  virtual bool IsSettingsValid() const { return _settings && _settings->Tournament; }
  virtual TournamentsAnalytics::PopupType AnalyticsPopUpType() const = 0;

  void ShowLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void AfterHide() override;

  std::optional<TSettings> _settings;

 private:
  void OnButton();

  base::Ref<engine::Button> _actionButton;
  base::Ref<engine::Canvas> _windowCanvas;
  /// Kept at the opening when the settings were valid, for the button's analytics: a reply may clear the tournament,
  /// which frees it, while the pop-up shows.
  std::optional<std::string> _tournamentName;
};

/// The end of a tournament with the one medal won.
class TournamentsFinishedWithAward final : public FinishPopUpBase<TournamentAwardPopUpSettings> {
 public:
  std::string ScreenId() const override { return "tournaments_finish_award"; }
  void Describe(base::Fields& fields) override;

 protected:
  bool IsSettingsValid() const override;
  TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
    return TournamentsAnalytics::PopupType::tr_event_reward;
  }
  void ShowLogic(base::Action onComplete) override;
  void AfterHide() override;

 private:
  base::Ref<awards::AwardPictureView> _awardPageView;
};

/// The end of a tournament without a medal.
class TournamentsNextTimePopUpVc final : public FinishPopUpBase<TournamentUISettings> {
 public:
  std::string ScreenId() const override { return "tournaments_tournament_next_time_pop_up"; }

 protected:
  TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
    return TournamentsAnalytics::PopupType::tr_event_next_time;
  }
};

/// The player has played the calibration games: the leaderboard is open to them.
class TournamentsCalibrationFinishedPopUpVc final : public FinishPopUpBase<TournamentUISettings> {
 public:
  std::string ScreenId() const override { return "tournaments_calibration_finished_pop_up"; }
  void Describe(base::Fields& fields) override;

 protected:
  TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
    return TournamentsAnalytics::PopupType::tr_event_calibration;
  }
  void ShowLogic(base::Action onComplete) override;

 private:
  base::Ref<presentation::LocalizedLabelFieldV2> _description;
};

}  // namespace tessaly::tournaments
