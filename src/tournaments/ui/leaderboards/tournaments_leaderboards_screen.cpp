// The controllers of both forms of the leaderboards screen; their view is in the file beside.
#include "tournaments/ui/leaderboards/tournaments_leaderboards_screen.h"

#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/click_sound.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "ui/transitions/modal_window_transition.h"
#include "ui/transitions/swipe_transitions.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::tournaments {

namespace {
using Analytics = TournamentsAnalytics;

// Drives a leaderboards window from opening to closing, for the full screen and the modal alike.
// Open stores the settings, OnShow checks them against the running tournament, fills the view and
// may ask the backend for fresh data, and OnSubscribe wires the input. A failed refresh travels
// through _action, which the next OnSubscribe acts on by showing the pop-up or going back.
// TournamentUpdated either refreshes the boards or closes the window. OnHide drops the settings,
// the shown name and the pending action, while _services stays.
constexpr float kPhoneCloseSeconds = 0.4f;

// Null without services, with the module disabled, or when its UI controller is of another type,
// so callers test the result each time.
TournamentsUiController* UiOf(const TournamentsServicesPtr& services) {
  TournamentsController* root = services ? services->EnabledRoot() : nullptr;
  return root ? dynamic_cast<TournamentsUiController*>(&root->UiController()) : nullptr;
}

// The module is asked again after the wait, and the windows manager outlives it; the window may not.
engine::Routine AtEndOfFrame(base::Action action) {
  // The action runs after the call that started the routine has returned, so a window is not
  // closed or covered from inside its own OnSubscribe.
  co_await engine::EndOfFrame();
  base::Invoke(action);
}
}  // namespace

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::Open(TournamentUISettings settings) {
  _settings = std::move(settings);
  // A second hold on the services, because OnHide and OnTournamentUpdated reset _settings while
  // Root() and Ui() are still asked afterwards.
  _services = _settings->Services;
  this->_view->SetServices(_services);
}

template <class TView>
TournamentsController* TournamentsLeaderboardsScreenControllerBase<TView>::Root() const {
  return _services ? _services->EnabledRoot() : nullptr;
}

template <class TView>
TournamentsUiController* TournamentsLeaderboardsScreenControllerBase<TView>::Ui() const {
  return UiOf(_services);
}

template <class TView>
bool TournamentsLeaderboardsScreenControllerBase<TView>::IsSettingsValid() const {
  return _settings && _settings->Tournament && _settings->Tournament->HasLeaderboards();
}

// Reports under the stored name instead of asking the tournament, which may already be freed. An
// empty name means that no tournament was shown, and nothing is sent.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::SendAction(Analytics::CloseAction action) const {
  if (!_shownName.empty()) Analytics::TournamentScreenAction(_shownName, _leaderboardsType, action);
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnShow(bool playAnimation, base::Action onComplete) {
  TournamentsController* root = Root();
  // The tournament asked for may have been freed while the window before this one went away.
  if (_settings && (!root || _settings->Tournament != root->CurrentTournament())) _settings->Tournament = nullptr;
  // With nothing to show, the base class still gets onComplete, but the view is not configured, no
  // request goes out and TournamentUpdated is not subscribed. The cleared name also keeps
  // SendAction silent.
  if (!IsSettingsValid() || !root) {
    _settings.reset();
    _shownName.clear();
    ui::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
    return;
  }
  TournamentEvent& tournament = *_settings->Tournament;
  if (const auto& adapter = root->Data().UiAdapter) adapter->OnLeaderboardsOpened();
  tournament.Data().SetVisitedTournamentScreen(true);
  ui::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
  tournament.Data().SetVisitedLeaderboards(true, tournament.Leaderboards().size());
  this->_view->ConfigureView(&tournament);
  _shownName = tournament.Name();
  // With several boards the first tab is the one that opens, so the screen is reported as the sum
  // tab; a single board has no tabs and reports tr_screen.
  _leaderboardsType =
      tournament.Leaderboards().size() == 1 ? Analytics::PopupType::tr_screen : Analytics::PopupType::tr_screen_sum_tab;
  Analytics::TournamentScreen(tournament.Name(), _leaderboardsType, _settings->Placement, -1);
  if (_settings->SendRequest) {
    root->BackendController().RequestTournamentInfo(RequestReason::click,
                                                    base::Guard(this, [this](bool success) { OnRefreshed(success); }));
  }
  root->TournamentUpdated.Subscribe(this, &TournamentsLeaderboardsScreenControllerBase::OnTournamentUpdated);
}

// Only a failure while the window is shown matters here. If input is subscribed, the pop-up opens
// now and _action is left at Close for the next OnSubscribe; otherwise the pop-up itself waits for
// that OnSubscribe.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnRefreshed(bool success) {
  if (success || !this->IsShown()) return;
  if (this->IsSubscribed()) {
    _action = ActionAfterRequest::Close;
    if (TournamentsUiController* ui = Ui()) ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail);
  } else {
    _action = ActionAfterRequest::ShowFailPopUp;
  }
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnSubscribe() {
  this->_view->Subscribe([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                         [this](engine::Rect rect) { OnPlayButton(rect); });
  this->_view->TabClicked.Subscribe(this, &TournamentsLeaderboardsScreenControllerBase::OnTabButton);
  this->_manager->SetOnEscape(base::Guard(this, [this] { OnBackButton(); }));
  // A local reference for the routine below, which must not reach the manager through this window,
  // since the window may be gone by the end of the frame.
  const base::Ref<ui::IWindowsManager> manager = this->_manager;
  if (_action == ActionAfterRequest::Close) {
    _action = ActionAfterRequest::None;
    if (_services)
      _services->StartRoutine(AtEndOfFrame([manager] {
        if (manager) manager->Back();
      }));
  } else if (_action == ActionAfterRequest::ShowFailPopUp) {
    // Close is set for the subscription after this one: once the pop-up has gone and the window
    // takes input again, the branch above leads back out.
    _action = ActionAfterRequest::Close;
    if (_services)
      _services->StartRoutine(AtEndOfFrame([services = _services] {
        if (TournamentsUiController* ui = UiOf(services)) ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail);
      }));
  }
  TryShowTutorial();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::TryShowTutorial() {
  TournamentsUiController* ui = Ui();
  if (ui && !ui->IsTutorialPopUpShown())
    _services->StartRoutine(AtEndOfFrame([services = _services] {
      if (TournamentsUiController* later = UiOf(services)) later->ShowTutorialPopUp();
    }));
}

// The adapter is told and the event unsubscribed before the base class hides the window, so an
// update that arrives during the hiding no longer reaches this controller.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnHide(bool playAnimation, base::Action onComplete) {
  if (TournamentsController* root = Root()) {
    if (const auto& adapter = root->Data().UiAdapter) adapter->OnLeaderboardsClosed();
    root->TournamentUpdated.UnsubscribeAll(this);
  }
  _settings.reset();
  _shownName.clear();
  _action = ActionAfterRequest::None;
  ui::AbstractWindowController<TView>::OnHide(playAnimation, std::move(onComplete));
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnTournamentUpdated() {
  TournamentsController* root = Root();
  const TournamentEvent* shown = _settings ? _settings->Tournament.Get() : nullptr;
  // Two null pointers would compare equal, so the current tournament is tested on its own before
  // the comparison.
  if (root && root->CurrentTournament() && root->CurrentTournament() == shown) {
    this->_view->UpdateLeaderboards();
    return;
  }
  // The tournament that the screen shows is gone, freed, or replaced by the next: this screen closes, also from under
  // a popup, before anything reads the old one.
  if (root) root->TournamentUpdated.UnsubscribeAll(this);
  // Sent before the closing, because OnHide clears the name that SendAction needs.
  SendAction(Analytics::CloseAction::close);
  _settings.reset();
  this->_manager->Close(ui::WindowType(typeid(*this)), /*withOpenPrevious=*/true);
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::ProceedTournamentFinished(base::Action onDone) {
  // A failed refresh that is still pending would otherwise close the screen at the next
  // subscription, in the middle of the finish.
  _action = ActionAfterRequest::None;
  this->_view->FinishTournament(std::move(onDone));
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnTabButton(int index) {
  _leaderboardsType = index == 0 ? Analytics::PopupType::tr_screen_sum_tab : Analytics::PopupType::tr_screen_best_tab;
  if (IsSettingsValid())
    Analytics::TournamentScreen(_settings->Tournament->Name(), _leaderboardsType, _settings->Placement, -1);
  RequestClickSound(Root());
}

// The sound is common to both forms; the modal overrides only OnBackButtonLogic, for its own
// action and transition.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnBackButton() {
  RequestClickSound(Root());
  OnBackButtonLogic();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnBackButtonLogic() {
  SendAction(Analytics::CloseAction::back);
  this->_manager->Back();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnInfoButton() {
  SendAction(Analytics::CloseAction::info);
  RequestClickSound(Root());
  if (TournamentsUiController* ui = Ui()) ui->ShowTutorialPopUp();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnPlayButton(engine::Rect rect) {
  SendAction(Analytics::CloseAction::play);
  RequestClickSound(Root());
  const TournamentsController* root = Root();
  if (root && root->Data().AppStateSender) root->Data().AppStateSender->PlayLevelRequested(rect);
}

void TournamentsLeaderboardsModalScreenController::OnBackButtonLogic() {
  SendAction(Analytics::CloseAction::done);
  _manager->Back(GetCloseTransition());
}

ui::TransitionPtr TournamentsLeaderboardsModalScreenController::GetCloseTransition() const {
  if (_manager->IsTablet())
    return std::make_shared<ui::ModalWindowTransition>(ui::ZorTransitionType::Back, ui::ModalOpenType::New);
  return std::make_shared<ui::WindowSwipeTransitionBack>(ui::ZSwipeAnimationType::DownUp, kPhoneCloseSeconds);
}

// The template's bodies live in this source file, so a further view type needs its own line here,
// or its controller will not link.
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView>;
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView>;

}  // namespace tessaly::tournaments
