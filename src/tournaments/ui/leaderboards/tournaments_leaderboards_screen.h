#pragma once

#include <optional>
#include <string>
#include <vector>
#include "base/event.h"
#include "base/ref.h"
#include "engine/scene/routine.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/ui/calibration/tournaments_calibration_screen_view.h"
#include "tournaments/ui/i_tournaments_windows.h"
#include "tournaments/ui/ranks_info.h"
#include "tournaments/ui/tournament_ui_settings.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::engine {
class Button;
class Node;
class ParticleSystem;
}  // namespace tessaly::engine

namespace tessaly::ui {
class Countdown;
class PageSnap;
}  // namespace tessaly::ui

namespace tessaly::tournaments {

class LeaderboardView;
class LeaderboardsLayoutConfigurator;
class TournamentEvent;
class TournamentsController;
class TournamentsUiController;

/// The leaderboards' look: the calibration screen's buttons, the time left and one page per board, with a tab for
/// each when there are two. Each board opens as the player last saw it and moves on to the current order.
class TournamentsLeaderboardsScreenView : public TournamentsCalibrationScreenView {
 public:
  /// After a tap on a tab opened that tab.
  base::Event<int> TabClicked;

  void Describe(base::Fields& fields) override;

  virtual bool IsModal() const { return false; }
  /// Starts the countdown, makes the tabs and the boards, and opens the first board.
  void ConfigureView(TournamentEvent* tournament);
  /// Shows the open board's fresh rows, once the board has stopped moving.
  void UpdateLeaderboards();
  /// Takes input away, scrolls the open board to the player's final place, then calls `callback` once, when no
  /// board moves any more.
  void FinishTournament(base::Action callback);
  bool HasLeaderboards() const;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  /// Also lifts the burst over the screen when the settings sort screens, and lays it out for the device.
  void SetServices(TournamentsServicesPtr services) override;

  int LastTab() const { return _lastTab; }
  /// The view of board `index`, once made.
  const LeaderboardView* Board(int index) const;
  bool AnyBoardAnimates() const;

 protected:
  void ShowLogic(base::Action onComplete) override;
  void HideLogic(base::Action onComplete) override;
  void OnUnsubscribe() override;
  virtual void UpdateLeaderboardsLayout();

 private:
  /// Whether the tournament shown has board `index` and its view is made.
  bool CanShowBoard(int index) const;
  void ConfigureTabs(const TournamentEvent& tournament);
  void ConfigureLeaderboards(const TournamentEvent& tournament);
  LeaderboardView& GetViewForLeaderboard(int index);
  bool OpenTab(int index, bool isAlreadyOpened, bool animateOpen);
  bool TryOpenTab(int index, bool isAlreadyOpened);
  void OnTabOpened(int index);
  void OnTabClicked(int index);
  /// The rows take the new theme's colours.
  void OnThemeChanged();
  void OnPageSwiped(int page);
  void UpdateBadgesForTabs();
  void UpdateLeaderboard(int tab);
  void ShowFinishPopUp(int tab, base::Action callback);
  void OnParticlesRequired(engine::Node& row);
  void OnAnimatingStateChanged();
  void StopWaiting();
  engine::Routine WaitForLeaderboardScrollAnimation(int tab, base::Action then);

  base::Ref<ui::Countdown> _timer;
  base::Ref<LeaderboardView> _leaderboardViewTemplate;
  base::Ref<engine::Node> _leaderboardsContainer;
  base::Ref<ui::PageSnap> _parentScrollSnap;
  base::Ref<engine::ParticleSystem> _particles;
  std::vector<RankInfo> _ranksInfo;
  base::Ref<LeaderboardsLayoutConfigurator> _layout;
  std::vector<base::Ref<LeaderboardView>> _leaderboardsView;
  engine::RoutineHandle _waitForAnimationRoutine;
  int _lastTab = -1;
  bool _hasSegmentedControls = false;
  /// Tests false once the screen hides or the tournament is freed, which the end of a board's scroll may bring about.
  base::Ref<TournamentEvent> _currentTournament;
};

/// The modal form, opened from the result screen's widget: its score counts up in a change of place, and it closes with
/// the done action, also by a tap on the dimmed screen around it. Its top background fills the strip above the safe
/// area.
class TournamentsLeaderboardsModalScreenView final : public TournamentsLeaderboardsScreenView {
 public:
  void Describe(base::Fields& fields) override;
  bool IsModal() const override { return true; }
  using TournamentsLeaderboardsScreenView::Subscribe;
  void Subscribe(base::Action onBack, base::Action onInfo, std::function<void(engine::Rect)> onPlay) override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;
  void AlignTopBackground();

 protected:
  void ShowLogic(base::Action onComplete) override;
  void OnUnsubscribe() override;
  void UpdateLeaderboardsLayout() override {}

 private:
  base::Ref<engine::Node> _parentRt;
  base::Ref<engine::Node> _safeAreaRt;
  base::Ref<engine::Node> _topBackground;
  base::Ref<engine::Button> _modalBackgroundBackButton;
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
  void Open(TournamentUISettings settings) override;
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
  /// The module while it is enabled, from the services of the last opening.
  TournamentsController* Root() const;
  TournamentsUiController* Ui() const;

  std::optional<TournamentUISettings> _settings;
  /// From the settings of the last opening; kept after they are dropped, until the next.
  TournamentsServicesPtr _services;
  TournamentsAnalytics::PopupType _leaderboardsType = TournamentsAnalytics::PopupType::tr_screen;
  /// Of the tournament shown, which may be freed before the screen hears of it.
  std::string _shownName;
  ActionAfterRequest _action = ActionAfterRequest::None;

 private:
  void OnTournamentUpdated();
  void OnBackButton();
  void OnInfoButton();
  void OnRefreshed(bool success);
  void OnTabButton(int index);
};

class TournamentsLeaderboardsScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView> {};

class TournamentsLeaderboardsModalScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView> {
 protected:
  void TryShowTutorial() override {}
  void OnBackButtonLogic() override;
  void OnPlayButton(engine::Rect) override {}

 private:
  /// A tablet's modal sinks back down; a phone's window swipes down.
  ui::TransitionPtr GetCloseTransition() const;
};

}  // namespace tessaly::tournaments
