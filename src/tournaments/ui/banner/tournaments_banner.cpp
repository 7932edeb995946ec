/*
 * Keeps the banner's state and its view in step with the current tournament. `Refresh` has
 * `UpdateBannerState` check the dates, and `UpdateShownState` then picks a state: hidden, running
 * or ended. `OnStateUpdated` acts on that state and gets its view from `EnsureView`, which makes
 * one when needed. `OnInitialize` must find the services, since the later hooks rely on the
 * controller it stores and on `_isInitialized`.
 */
#include "tournaments/ui/banner/tournaments_banner.h"
#include "tournaments/ui/click_sound.h"

#include "core/screen/screen_utils.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "ui/windows/window_type.h"

namespace tessaly::tournaments {

void TournamentsBanner::SetIsBannerAllowed(bool allowed) {
  _isBannerAllowed = allowed;
  Refresh();
}

void TournamentsBanner::OnInitialize() {
  _controller = _services ? _services->Root() : nullptr;
  // A call without a root leaves `_isInitialized` false, so a later one can still succeed; a
  // repeated call does not subscribe to `UserChanged` twice.
  if (!_controller || _isInitialized) return;
  _isInitialized = true;
  _controller->UserChanged.Subscribe(this, &TournamentsBanner::OnUserChanged);
}

void TournamentsBanner::OnSubscribe() {
  if (!_isInitialized) return;
  _controller->TournamentUpdated.Subscribe(this, &TournamentsBanner::OnTournamentUpdated);
  // A view made before this point gets its click handler here; one made later gets it in
  // `EnsureView`, where `_isSubscribed` decides.
  if (_bannerView) _bannerView->Subscribe([this] { OnClick(); });
  Refresh();
}

void TournamentsBanner::OnUnsubscribe() {
  if (!_isInitialized) return;
  if (_bannerView) _bannerView->Unsubscribe();
  _controller->TournamentUpdated.Unsubscribe(this, &TournamentsBanner::OnTournamentUpdated);
}

void TournamentsBanner::OnTournamentUpdated() {
  Refresh();
}

void TournamentsBanner::OnUserChanged() {
  DestroyView();
}

void TournamentsBanner::Refresh() {
  // Comes first because it can make, replace or destroy the view; the pointer is therefore tested
  // only afterwards.
  UpdateBannerState();
  if (_bannerView) {
    _bannerView->UpdateBadge();
    _bannerView->UpdateDescription();
    UpdateResultsWaiting();
  }
}

void TournamentsBanner::UpdateResultsWaiting() {
  // The ended look says that the results are in only while they are: a tournament that ends with nothing to show,
  // one that was never qualified for or whose "next time" is too late to tell, goes without a word of results.
  const auto* ui = _controller ? dynamic_cast<const TournamentsUiController*>(&_controller->UiController()) : nullptr;
  _bannerView->ShowResultsWaiting(ui && ui->HasResultsToShow());
}

void TournamentsBanner::UpdateBannerState() {
  const TournamentEvent* tournament = _isInitialized ? _controller->CurrentTournament() : nullptr;
  // With no tournament there is no id to check dates for, so the choice runs directly and ends in
  // one of the hidden cases.
  if (!tournament) return UpdateShownState();
  if (!_dates.TryUpdate(tournament->Id(), [this] { UpdateShownState(); })) SetHiddenAndDestroyView();
}

void TournamentsBanner::UpdateShownState() {
  if (_isInitialized && _controller->IsEnabled() && _isBannerAllowed) {
    TournamentEvent* tournament = _controller->CurrentTournament();
    if (!tournament) {
      const bool hadView = static_cast<bool>(_bannerView);
      // The end callback also runs when the menu dies with the banner: the next tournament is prepared either way.
      SetBannerState(ui::BannerState::Hidden, hadView, base::Guard(this, [this, hadView] {
                       // `hadView` is captured before the state changes: a banner that hides
                       // without a view destroys nothing and unloads nothing.
                       if (!hadView) return;
                       DestroyView();
                       _controller->EventController().UnloadResources();
                     }));
      return;
    }
    // An ended tournament whose banner was not shown matches neither branch and falls through to
    // hidden, as does a silent running one.
    if (tournament->State() == TournamentState::Finished && tournament->Data().IsBannerShown()) {
      SetBannerState(ui::BannerState::ActiveStub, false, {});
      return;
    }
    if (tournament->State() == TournamentState::Active && !tournament->Silent()) {
      SetBannerState(ui::BannerState::Active, !tournament->Data().IsBannerShown(), {});
      return;
    }
  }
  SetHiddenAndDestroyView();
}

void TournamentsBanner::SetHiddenAndDestroyView() {
  SetBannerState(ui::BannerState::Hidden, false, {});
  DestroyView();
}

void TournamentsBanner::OnStateUpdated() {
  if (State() == ui::BannerState::Hidden) {
    if (_controller) _controller->IsBannerActive(false);
    if (_bannerView) _bannerView->StopTimer();
    return;
  }
  // True means that both the controller and the view exist, so the lines below use them unchecked.
  // A new view comes back inactive and is switched on here.
  if (!EnsureView()) return;
  _controller->IsBannerActive(true);
  _bannerView->GetNode().SetActive(true);
  _bannerView->UpdateBadge();
  _bannerView->UpdateDescription();
  if (State() == ui::BannerState::Active) {
    _bannerView->StartTimer();
    _bannerView->EnableActiveState(true);
    if (TournamentEvent* tournament = _controller->CurrentTournament()) tournament->OnBannerShown();
  } else if (State() == ui::BannerState::ActiveStub) {
    _bannerView->ResetTimer();
    _bannerView->EnableActiveState(false);
    UpdateResultsWaiting();
  }
}

bool TournamentsBanner::EnsureView() {
  TournamentEvent* tournament = _controller ? _controller->CurrentTournament() : nullptr;
  if (!tournament) return false;
  // A view is tied to one tournament by `EventId`: if A's view is still here when B is current, it
  // is destroyed and a new one is made for B.
  if (_bannerView && _bannerView->EventId != tournament->Id()) DestroyView();
  if (_bannerView) return true;
  auto* ui = dynamic_cast<TournamentsUiController*>(&_controller->UiController());
  const bool round = _controller->Data().IsNeedRoundBanner;
  const ui::WindowType type =
      round ? ui::WindowType::Of<TournamentsBannerRoundView>() : ui::WindowType::Of<TournamentsBannerView>();
  const base::Ref<engine::Entity> original = ui ? ui->GetBannerTemplate(type, core::ScreenUtils::IsTablet()) : nullptr;
  // The round view derives from `TournamentsBannerView`, so this cast accepts both kinds; a
  // missing template or another type gives null, and the banner hides.
  const auto* view = dynamic_cast<const TournamentsBannerView*>(original.Get());
  if (!view) {
    SetBannerState(ui::BannerState::Hidden, false, {});
    return false;
  }
  TournamentsBannerView& made = engine::Instantiate(*view, &GetNode());
  engine::Node& node = made.GetNode();
  node.SetPivot({0.5f, 0.5f});
  node.SetAnchors({0, 0}, {1, 1});
  node.SetOffsets({0, 0}, {0, 0});
  made.EventId = tournament->Id();
  made.Initialize(_services);
  node.SetActive(false);
  _bannerView = &made;
  if (_isSubscribed) made.Subscribe([this] { OnClick(); });
  return true;
}

void TournamentsBanner::DestroyView() {
  if (!_bannerView) return;
  _bannerView->Unsubscribe();
  _bannerView->GetNode().SetActive(false);
  _bannerView->GetNode().Destroy();
  _bannerView = nullptr;
}

void TournamentsBanner::OnClick() {
  if (!_controller) return;
  RequestClickSound(_controller);
  if (auto* ui = dynamic_cast<TournamentsUiController*>(&_controller->UiController())) ui->OnBannerClicked();
}

void TournamentsBanner::OnFocused() {
  StartRoutine(RefreshNextFrame());
}

engine::Routine TournamentsBanner::RefreshNextFrame() {
  co_await engine::NextFrame();
  Refresh();
}

void TournamentsBanner::OnBecomeVisible() {
  if (State() != ui::BannerState::Active || !_bannerView || !_bannerView->GetNode().IsActiveInHierarchy()) return;
  // `StartTimer` works out the time left afresh, so the countdown is right again after a spell out
  // of sight; dates that fail hide the banner.
  if (!_dates.TryUpdate(_bannerView->EventId, [this] { _bannerView->StartTimer(); })) SetHiddenAndDestroyView();
}

void TournamentsBanner::OnDestroy() {
  if (_controller) {
    _controller->TournamentUpdated.UnsubscribeAll(this);
    // `UserChanged` is left here rather than in `OnUnsubscribe`, so a change of user drops the
    // view even while the banner is unsubscribed.
    _controller->UserChanged.UnsubscribeAll(this);
    // A banner that dies shown (the menu closes) is no longer on screen.
    if (State() != ui::BannerState::Hidden && State() != ui::BannerState::None) _controller->IsBannerActive(false);
  }
}

}  // namespace tessaly::tournaments
