#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tournaments/tournaments_analytics.h"
#include "tournaments/ui/calibration/tournaments_calibration_screen_view.h"
#include "tournaments/ui/i_tournaments_windows.h"
#include "tournaments/ui/ranks_info.h"
#include "tournaments/ui/tournament_ui_settings.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::ui {
class Countdown;
}

namespace tessaly::tournaments {

class LeaderboardView;
class TournamentEvent;

/// The leaderboards' look: the calibration screen's buttons, the time left and the "total_score" board.
class TournamentsLeaderboardsScreenView : public TournamentsCalibrationScreenView {
 public:
  void Describe(base::Fields& fields) override;

  virtual bool IsModal() const { return false; }
  /// Starts the countdown and opens the board as the player last saw it.
  void ConfigureView(TournamentEvent* tournament);
  void UpdateLeaderboards();
  /// Scrolls the board to the player's final place, then calls `callback` once.
  void FinishTournament(base::Action callback);
  bool HasLeaderboards() const;
  const LeaderboardView* Board() const { return _leaderboard.Get(); }

 protected:
  void HideLogic(base::Action onComplete) override;

 private:
  void OpenTab(int index);

  base::Ref<ui::Countdown> _timer;
  base::Ref<LeaderboardView> _leaderboard;
  std::vector<RankInfo> _ranksInfo;
  TournamentEvent* _currentTournament = nullptr;
};

/// The modal form, opened from the result screen's widget; its background closes it too.
class TournamentsLeaderboardsModalScreenView final : public TournamentsLeaderboardsScreenView {
 public:
  bool IsModal() const override { return true; }
};

/// What the two forms of the leaderboards screen share. A failed refresh shows the update-failed pop-up, after which
/// the screen closes.
template <class TView>
class TournamentsLeaderboardsScreenControllerBase : public ui::AbstractWindowController<TView>,
                                                    public ui::IOpen<TournamentUISettings>,
                                                    public ILeaderboardsView {
 public:
  static constexpr const char* kScreenId = "tournaments_leaderboards";
  enum class ActionAfterRequest { None, Close, ShowFailPopUp };

  std::string ScreenId() const override { return kScreenId; }
  void Open(TournamentUISettings settings) override { _settings = std::move(settings); }
  void ProceedTournamentFinished(base::Action onDone) override;

 protected:
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnSubscribe() override;
  void OnHide(bool playAnimation, base::Action onComplete) override;
  virtual void TryShowTutorial();
  virtual void OnBackButtonLogic();
  virtual void OnPlayButton(engine::Rect rect);
  void SendAction(TournamentsAnalytics::CloseAction action) const;
  bool IsSettingsValid() const;

  std::optional<TournamentUISettings> _settings;
  TournamentsAnalytics::PopupType _leaderboardsType = TournamentsAnalytics::PopupType::tr_screen;
  ActionAfterRequest _action = ActionAfterRequest::None;

 private:
  void OnTournamentUpdated();
  void OnBackButton();
  void OnInfoButton();
  void OnRefreshed(bool success);
};

class TournamentsLeaderboardsScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView> {};

class TournamentsLeaderboardsModalScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView> {
 protected:
  void TryShowTutorial() override {}
  void OnBackButtonLogic() override;
  void OnPlayButton(engine::Rect) override {}
};

}  // namespace tessaly::tournaments
