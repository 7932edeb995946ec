// The view of both forms of the leaderboards screen: the tabs, a page per board, and the finish of a tournament.
#include "tournaments/ui/leaderboards/tournaments_leaderboards_screen.h"

#include <algorithm>

#include "base/fields.h"
#include "core/utils/z_time.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "tournaments/backend/app_info_provider.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/formatter_utils.h"
#include "tournaments/ui/leaderboards/leaderboard_view.h"
#include "tournaments/ui/leaderboards/leaderboards_layout_configurator.h"
#include "tournaments/ui/leaderboards/tournaments_particles_layout_component.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "ui/countdown/countdown.h"
#include "ui/segmented/segmented_controls.h"
#include "ui/slides/page_snap.h"

namespace tessaly::tournaments {

// Shows a tournament's boards as pages with optional tabs and keeps tab, page and open board in
// step. ConfigureView stores the tournament, makes the tabs and boards and opens the first; clicks
// and swipes then meet in TryOpenTab, which leads to OpenTab. Updates and the finish wait in one
// shared routine until the open board stands still, so a new wait first stops the old one. Ending
// a board's movement can hide the screen or free the tournament, which is why _currentTournament
// and the boards are tested again after such calls. The modal form adds a background button and a
// strip above the safe area.
void TournamentsLeaderboardsScreenView::Describe(base::Fields& fields) {
  TournamentsCalibrationScreenView::Describe(fields);
  fields.Optional("timer", _timer);
  fields.Required("leaderboardViewTemplate", _leaderboardViewTemplate);
  fields.Required("leaderboardsContainer", _leaderboardsContainer);
  fields.Required("parentScrollSnap", _parentScrollSnap);
  fields.Optional("particles", _particles);
  fields.Optional("ranksInfo", _ranksInfo);
  fields.Required("layout", _layout);
}

void TournamentsLeaderboardsScreenView::SetServices(TournamentsServicesPtr services) {
  // Tested before the base class takes the services over. The setup below runs for the first
  // non-null services only; a later opening would otherwise make the particle layouts follow them
  // again.
  const bool isFirst = !_services && services;
  TournamentsCalibrationScreenView::SetServices(std::move(services));
  if (!isFirst) return;
  for (const auto& layout : GetNode().GetComponentsInChildren<TournamentsParticlesLayoutComponent>()) {
    layout->Follow(*_services);
  }
  const TournamentsController* root = _services->EnabledRoot();
  // Minus one, for no enabled module, leaves the burst's order alone, as any negative setting
  // does. With a setting of 10 the burst is drawn at 11, just above the screen.
  const int order = root ? root->Settings().ScreenSortingOrder : -1;
  if (_particles && order >= 0) _particles->SetSortingOrder(order + 1);
}

bool TournamentsLeaderboardsScreenView::HasLeaderboards() const {
  return _currentTournament && _currentTournament->HasLeaderboards();
}

bool TournamentsLeaderboardsScreenView::CanShowBoard(int index) const {
  // The index must lie within the made views and within the tournament's boards: a view outlives
  // its board when a later tournament has fewer. Board has already refused a negative index by the
  // time the sizes are compared.
  return HasLeaderboards() && Board(index) && index < std::ssize(_currentTournament->Leaderboards());
}

const LeaderboardView* TournamentsLeaderboardsScreenView::Board(int index) const {
  return index >= 0 && index < std::ssize(_leaderboardsView) ? _leaderboardsView[index].Get() : nullptr;
}

bool TournamentsLeaderboardsScreenView::AnyBoardAnimates() const {
  return std::ranges::any_of(_leaderboardsView, [](const auto& view) { return view && view->Animating(); });
}

void TournamentsLeaderboardsScreenView::ShowLogic(base::Action onComplete) {
  presentation::ThemeManager::OnThemeChanged().Subscribe(this, &TournamentsLeaderboardsScreenView::OnThemeChanged);
  _parentScrollSnap->PageSwiped.Subscribe(this, &TournamentsLeaderboardsScreenView::OnPageSwiped);
  TournamentsCalibrationScreenView::ShowLogic(std::move(onComplete));
}

void TournamentsLeaderboardsScreenView::HideLogic(base::Action onComplete) {
  TournamentsCalibrationScreenView::HideLogic(std::move(onComplete));
  presentation::ThemeManager::OnThemeChanged().Unsubscribe(this, &TournamentsLeaderboardsScreenView::OnThemeChanged);
  _parentScrollSnap->PageSwiped.Unsubscribe(this, &TournamentsLeaderboardsScreenView::OnPageSwiped);
  if (_timer) _timer->Stop();
  // Stopped before the boards hide, because hiding brings their scrolls to an end, which is what a
  // waiting routine is waiting for.
  StopWaiting();
  for (const auto& view : _leaderboardsView) {
    if (view) view->HideLeaderboard();
  }
  // The next ConfigureView opens board 0 as already opened and does not turn the page itself, so
  // tab and page go back to the first here, without animation.
  if (_hasSegmentedControls) {
    if (const auto tabs = _layout->SegmentedControls()) tabs->SelectControl(0, false);
    _parentScrollSnap->ChangePage(0, false);
  }
  // From here on HasLeaderboards is false, so late calls to UpdateLeaderboards, OpenTab or
  // FinishTournament return early.
  _currentTournament = nullptr;
}

void TournamentsLeaderboardsScreenView::OnUnsubscribe() {
  TournamentsCalibrationScreenView::OnUnsubscribe();
  TabClicked.Clear();
}

void TournamentsLeaderboardsScreenView::ConfigureView(TournamentEvent* tournament) {
  if (_timer) _timer->Stop();
  if (!tournament) return;
  _currentTournament = tournament;
  // No board is open yet. Board(-1) is null, so an update that comes before OpenTab does nothing.
  _lastTab = -1;
  const TournamentsController* root = _services ? _services->EnabledRoot() : nullptr;
  if (_timer && root) {
    if (const TournamentsTexts texts = _services->Texts())
      _timer->SetFormatter(FormatterUtils(texts).MakeCountdownFormatter());
    // Seconds left by the server's clock, turned below into a deadline on the device's clock, so a
    // wrong device time does not change the countdown's length. An end at 1000 with the server at
    // 940 gives 60; with the server at 1010 the difference of -10 becomes 0.
    const std::int64_t left = std::max<std::int64_t>(0, tournament->FinishDate() - root->Clock().ServerTimeStamp());
    // An end that the device's clock cannot reach leaves the board without its countdown.
    const auto deadline = core::ZTime::Now().TryAdd(base::TimeSpan::FromSeconds(static_cast<double>(left)));
    if (deadline) _timer->RunUntil(*deadline);
    _timer->GetNode().SetActive(deadline.has_value());
  }
  ConfigureTabs(*tournament);
  ConfigureLeaderboards(*tournament);
  // Opened last, since it needs the views that ConfigureLeaderboards makes. It also redraws the
  // badges, which ConfigureTabs drew while no tab counted as open.
  OpenTab(0, /*isAlreadyOpened=*/true, /*animateOpen=*/false);
}

void TournamentsLeaderboardsScreenView::ConfigureTabs(const TournamentEvent& tournament) {
  // One board needs no tabs. The flag is kept for HideLogic, TryOpenTab and the layout on a change
  // of orientation.
  _hasSegmentedControls = tournament.Leaderboards().size() > 1;
  _layout->ConfigureView(_hasSegmentedControls);
  const auto tabs = _layout->SegmentedControls();
  if (!tabs) return;
  tabs->GetNode().SetActive(_hasSegmentedControls);
  if (!_hasSegmentedControls) return;
  const TournamentsTexts texts = _services ? _services->Texts() : TournamentsTexts();
  ui::SegmentedControlsSetup setup;
  for (std::size_t board = 0; board < tournament.Leaderboards().size(); ++board) {
    const std::string key = "tournaments_leaderboards_tab_" + std::to_string(board);
    // Without texts the raw key serves as the title, so the tab is never left without a label.
    setup.Segments.emplace_back(texts ? ui::SegmentTitle(texts.Text(key)) : ui::SegmentTitle(key), 0);
  }
  setup.OnClick = base::Guard(this, [this](int index) { OnTabClicked(index); });
  tabs->Init(std::move(setup));
  tabs->SelectControl(0, false);
  UpdateBadgesForTabs();
}

void TournamentsLeaderboardsScreenView::ConfigureLeaderboards(const TournamentEvent& tournament) {
  const auto& boards = tournament.Leaderboards();
  // Each page takes its width first: the rows are cut and aligned to it as they are filled.
  for (int index = 0; index < std::ssize(boards); ++index) GetViewForLeaderboard(index);
  // A board that the tournament no longer has stays made, off its page.
  for (int index = std::ssize(boards); index < std::ssize(_leaderboardsView); ++index) {
    if (_leaderboardsView[index]) _leaderboardsView[index]->GetNode().SetActive(false);
  }
  _parentScrollSnap->LayOutPages();
  for (int index = 0; index < std::ssize(boards); ++index) {
    PlayerEntryConfig config =
        CreatePlayerEntryConfig(_services, tournament, boards[index].type, _ranksInfo, /*isWidget=*/false);
    // The view already exists from the first loop, so this call only fetches it. It gets both the
    // rank that the player last saw and the current one, from which the board can show the change
    // of place.
    GetViewForLeaderboard(index).Init(std::move(config), tournament.Data().Progress().GetSeenPlayerRank(index),
                                      tournament.GetPlayerRank(index), boards[index], IsModal());
  }
}

// Makes the view of a board on first use and afterwards returns the same one, switched on again in
// case fewer boards had switched it off. The events are subscribed only at the making, so repeated
// openings do not add handlers.
LeaderboardView& TournamentsLeaderboardsScreenView::GetViewForLeaderboard(int index) {
  if (index < std::ssize(_leaderboardsView) && _leaderboardsView[index]) {
    _leaderboardsView[index]->GetNode().SetActive(true);
    return *_leaderboardsView[index];
  }
  auto& view = engine::Instantiate(*_leaderboardViewTemplate, _leaderboardsContainer);
  view.GetNode().SetName("board_" + std::to_string(index));
  view.GetNode().SetActive(true);
  view.OnParticles.Subscribe(this, &TournamentsLeaderboardsScreenView::OnParticlesRequired);
  view.OnAnimatingStateChanged.Subscribe(this, &TournamentsLeaderboardsScreenView::OnAnimatingStateChanged);
  // Sideways drags on the rows turn the page only where the settings allow swiping between boards.
  const TournamentsController* root = _services ? _services->EnabledRoot() : nullptr;
  const bool swipes = root && root->AppInfo().UseSwipeForLeaderboards();
  view.InitOuterScroll(swipes ? base::Ref<engine::Node>(&_parentScrollSnap->GetNode()) : nullptr);
  // Grows the list and never shrinks it: with one view and index 1 it becomes 2 long, while with
  // two views and index 0 it stays at 2.
  _leaderboardsView.resize(std::max<std::size_t>(_leaderboardsView.size(), index + 1));
  _leaderboardsView[index] = &view;
  return view;
}

// Hides the other boards, shows the one at index and marks it visited. The page is turned only
// when isAlreadyOpened is false; after a swipe it already stands there. False means that the board
// could not be shown, though _lastTab may have changed by then.
bool TournamentsLeaderboardsScreenView::OpenTab(int index, bool isAlreadyOpened, bool animateOpen) {
  if (!CanShowBoard(index)) return false;
  _lastTab = index;
  // Views beyond the tournament's boards were switched off in ConfigureLeaderboards and are passed
  // over: with one board and two views only the first is looked at.
  const int boards = std::min(std::ssize(_currentTournament->Leaderboards()), std::ssize(_leaderboardsView));
  for (int board = 0; board < boards; ++board) {
    if (board != index && _leaderboardsView[board]) _leaderboardsView[board]->HideLeaderboard();
  }
  // A board hides with its scroll brought to its end, and the end of the finishing scroll carries the tournament on to
  // its end, which may hide this screen or free the tournament: both are asked for again.
  if (!CanShowBoard(index)) return false;
  // Held by value, so the rows outlast the tournament should it be freed while the board is being
  // shown.
  const LeaderboardData board = _currentTournament->Leaderboards()[index];
  _leaderboardsView[index]->ShowLeaderboard(LeaderboardsOpenData::For(*_currentTournament, index), board);
  if (!isAlreadyOpened) _parentScrollSnap->ChangePage(index, animateOpen);
  OnTabOpened(index);
  return true;
}

// The common way in for clicks and swipes. The board that is already open is refused, so its rows
// are not shown anew and it is not marked visited twice.
bool TournamentsLeaderboardsScreenView::TryOpenTab(int index, bool isAlreadyOpened) {
  if (index == _lastTab) return false;
  // A waiting update belongs to the board being left. Were it to run later, it would refresh that
  // board and mark it visited although another is open.
  StopWaiting();
  if (_hasSegmentedControls) {
    if (const auto tabs = _layout->SegmentedControls()) tabs->SelectControl(index, true);
  }
  return OpenTab(index, isAlreadyOpened, /*animateOpen=*/true);
}

void TournamentsLeaderboardsScreenView::OnTabOpened(int index) {
  // The showing of the board just before may have ended the tournament, so it is asked for again.
  if (!_currentTournament) return;
  _currentTournament->OnLeaderboardVisited(index);
  UpdateBadgesForTabs();
}

void TournamentsLeaderboardsScreenView::OnTabClicked(int index) {
  // Raised for clicks alone: swipes go through OnPageSwiped, so they bring neither the listener's
  // sound nor its report.
  if (TryOpenTab(index, /*isAlreadyOpened=*/false)) TabClicked.Raise(index);
}

void TournamentsLeaderboardsScreenView::OnThemeChanged() {
  const LeaderboardPlayerEntryTheme theme(/*isWidget=*/false);
  for (const auto& view : _leaderboardsView) {
    if (view) view->UpdateTheme(theme);
  }
}

void TournamentsLeaderboardsScreenView::OnPageSwiped(int page) {
  TryOpenTab(page, /*isAlreadyOpened=*/true);
}

void TournamentsLeaderboardsScreenView::UpdateBadgesForTabs() {
  const auto tabs = _layout->SegmentedControls();
  if (!tabs || !_currentTournament) return;
  for (int board = 0; board < std::ssize(_currentTournament->Leaderboards()); ++board) {
    // The badge is a plain mark, 1 or 0, for a board whose progress differs from what was seen.
    // The open board has none, as the player is looking at it.
    const bool differs = board != _lastTab && _currentTournament->LeaderboardProgressDiffers(board);
    tabs->SetControlsItemCount(board, differs ? 1 : 0, false);
  }
}

void TournamentsLeaderboardsScreenView::UpdateLeaderboards() {
  if (!HasLeaderboards() || !Board(_lastTab)) return;
  StopWaiting();
  UpdateBadgesForTabs();
  // The tab is fixed now, so the waiting routine refreshes the board it waited for, whatever
  // _lastTab holds by then.
  const int tab = _lastTab;
  if (!Board(tab)->Animating()) return UpdateLeaderboard(tab);
  _waitForAnimationRoutine =
      StartRoutine(WaitForLeaderboardScrollAnimation(tab, base::Guard(this, [this, tab] { UpdateLeaderboard(tab); })));
}

void TournamentsLeaderboardsScreenView::UpdateLeaderboard(int tab) {
  if (!CanShowBoard(tab)) return;
  // The board first ends the move that it plays, and that end may free the tournament.
  const LeaderboardData board = _currentTournament->Leaderboards()[tab];
  _leaderboardsView[tab]->OnLeaderboardUpdated(_currentTournament->Data().Progress().GetSeenPlayerRank(tab),
                                               _currentTournament->GetPlayerRank(tab), board);
  OnTabOpened(tab);
}

// Looks once per frame whether the board still moves, and fetches the view anew each time, so a
// board that is gone ends the wait as well. Stopping the routine drops `then` without calling it.
engine::Routine TournamentsLeaderboardsScreenView::WaitForLeaderboardScrollAnimation(int tab, base::Action then) {
  while (Board(tab) && Board(tab)->Animating()) co_await engine::NextFrame();
  base::Invoke(then);
}

void TournamentsLeaderboardsScreenView::StopWaiting() {
  _waitForAnimationRoutine.Stop();
}

void TournamentsLeaderboardsScreenView::FinishTournament(base::Action callback) {
  if (!HasLeaderboards() || !Board(_lastTab)) return;
  // Input goes first, so no tap can change the tab or leave the screen through its buttons while
  // the last scroll is awaited.
  Unsubscribe();
  // A waiting update would share the routine handle and compete with the finish for the same
  // board, so it is dropped.
  StopWaiting();
  const int tab = _lastTab;
  if (!Board(tab)->Animating()) return ShowFinishPopUp(tab, std::move(callback));
  _waitForAnimationRoutine = StartRoutine(WaitForLeaderboardScrollAnimation(
      tab, base::Guard(this, [this, tab, callback = std::move(callback)] { ShowFinishPopUp(tab, callback); })));
}

void TournamentsLeaderboardsScreenView::ShowFinishPopUp(int tab, base::Action callback) {
  if (!HasLeaderboards() || !Board(tab)) return;
  LeaderboardView& view = *_leaderboardsView[tab];
  // One call, once no board moves any more; the scroll below may end inside the call that starts it.
  auto token = std::make_shared<base::EventToken>();
  *token = view.OnAnimatingStateChanged.Subscribe(
      base::Guard(this, [this, board = base::Ref(&view), token, callback = std::move(callback)] {
        // This board may report its rest while another still moves. The handler then stays
        // subscribed and tests again at this board's next report.
        if (AnyBoardAnimates()) return;
        if (board) board->OnAnimatingStateChanged.Unsubscribe(*token);
        base::Invoke(callback);
      }));
  // Started only after the subscription above, since a scroll that ends at once would otherwise
  // report its end to nobody. The rank is the tournament's current one, not the one last seen.
  view.ScrollToPlayer(LeaderboardsOpenData::FromRanks(-1, _currentTournament->GetPlayerRank(tab)),
                      /*delayOnComplete=*/true);
}

void TournamentsLeaderboardsScreenView::OnParticlesRequired(engine::Node& row) {
  if (!_particles) return;
  // The parent is moved where there is one, so that the effect's other children travel with the
  // particles; a system without a parent is moved itself.
  engine::Node& effect = _particles->GetNode().Parent() ? *_particles->GetNode().Parent() : _particles->GetNode();
  effect.SetWorldPosition(row.WorldPosition());
  _particles->Play();
}

void TournamentsLeaderboardsScreenView::OnAnimatingStateChanged() {
  TournamentsController* root = _services ? _services->EnabledRoot() : nullptr;
  auto* ui = root ? dynamic_cast<TournamentsUiController*>(&root->UiController()) : nullptr;
  if (!ui) return;
  // Asks about all the boards, not just the one that reported: rotation comes back only when none
  // moves, since turning the device lays the rows out anew.
  if (AnyBoardAnimates()) {
    ui->DisableAutorotation();
  } else {
    ui->EnableAutorotation();
  }
}

void TournamentsLeaderboardsScreenView::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  TournamentsCalibrationScreenView::OnOrientationChanged(orientation);
  UpdateLeaderboardsLayout();
}

// The tabs' layout is settled first, then the boards, then the pager. The modal form overrides
// this with an empty body and keeps its layout when the device turns.
void TournamentsLeaderboardsScreenView::UpdateLeaderboardsLayout() {
  _layout->ConfigureView(_hasSegmentedControls);
  for (const auto& view : _leaderboardsView) {
    if (view) view->OnOrientationChanged();
  }
  _parentScrollSnap->OnOrientationChanged();
}

}  // namespace tessaly::tournaments

namespace tessaly::tournaments {

void TournamentsLeaderboardsModalScreenView::Describe(base::Fields& fields) {
  TournamentsLeaderboardsScreenView::Describe(fields);
  fields.Optional("parentRt", _parentRt);
  fields.Optional("safeAreaRt", _safeAreaRt);
  fields.Optional("topBackground", _topBackground);
  fields.Optional("modalBackgroundBackButton", _modalBackgroundBackButton);
}

void TournamentsLeaderboardsModalScreenView::Subscribe(base::Action onBack, base::Action onInfo,
                                                       std::function<void(engine::Rect)> onPlay) {
  // The action is copied here and moved in the next call. In the other order the background button
  // would be handed an emptied action.
  if (_modalBackgroundBackButton) _modalBackgroundBackButton->Clicked.Subscribe(this, onBack);
  TournamentsLeaderboardsScreenView::Subscribe(std::move(onBack), std::move(onInfo), std::move(onPlay));
}

void TournamentsLeaderboardsModalScreenView::OnUnsubscribe() {
  TournamentsLeaderboardsScreenView::OnUnsubscribe();
  if (_modalBackgroundBackButton) _modalBackgroundBackButton->Clicked.UnsubscribeAll(this);
}

void TournamentsLeaderboardsModalScreenView::ShowLogic(base::Action onComplete) {
  TournamentsLeaderboardsScreenView::ShowLogic(std::move(onComplete));
  // Aligned at each showing as well, because OnOrientationChanged covers only turns of the device.
  AlignTopBackground();
}

void TournamentsLeaderboardsModalScreenView::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  TournamentsLeaderboardsScreenView::OnOrientationChanged(orientation);
  AlignTopBackground();
}

void TournamentsLeaderboardsModalScreenView::AlignTopBackground() {
  if (!_parentRt || !_safeAreaRt || !_topBackground) return;
  // The strip's height is what the safe area leaves of the parent: a parent 812 high with a safe
  // area of 768 raises the top edge by 44, and equal heights give 0, so nothing sticks out.
  _topBackground->SetOffsetMax({0, _parentRt->Size().y - _safeAreaRt->Size().y});
}

}  // namespace tessaly::tournaments
