/*
 * Runs the small leaderboard on the result screen through three looks: loader, board and
 * no-connection notice. `SetWidgetParameters` has to come before `StartLeaderboard`, which
 * prepares the board and starts a timed wait. An update with the server's answer shows the board;
 * if the wait runs out first, the notice appears, and its retry button starts a second timed wait.
 * Once `_isShown` is set, further updates leave the board alone. The board's animation events go
 * out to the widget and also mark the board as visited and hold the screen's rotation.
 */
#include "tournaments/ui/widget/widget_animation_state.h"

#include "base/fields.h"

#include <algorithm>
#include "engine/device/device.h"
#include "engine/layout/layout_controller.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "tournaments/ui/widget/widget_leaderboard_view.h"

namespace tessaly::tournaments {

namespace {
using Analytics = TournamentsAnalytics;
constexpr const char* kPlacement = "widget";

// Tells only that the device has some network, not that the server answers; callers therefore also
// test `WaitingForUpdate`.
bool IsOnline() {
  return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}
}  // namespace

void WidgetAnimationState::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("leaderboard", _leaderboard);
  fields.Optional("ranksInfo", _ranksInfo);
  fields.Required("liderboardObject", _liderboardObject);
  fields.Required("loaderObject", _loaderObject);
  fields.Required("noInternetObject", _noInternetObject);
  fields.Optional("retryButton", _retryButton);
  fields.Optional("textRetry", _textRetry);
  fields.Optional("textNoInternet", _textNoInternet);
  fields.Optional("layoutElementRetry", _layoutElementRetry);
  fields.Optional("layoutElement", _layoutElement);
}

float WidgetAnimationState::PreferredHeight() const {
  return engine::MeasureLayout(_layoutElement ? _layoutElement->GetNode() : GetNode(), engine::Axis::Vertical)
      .preferred;
}

float WidgetAnimationState::MinHeight() const {
  return engine::MeasureLayout(_layoutElement ? _layoutElement->GetNode() : GetNode(), engine::Axis::Vertical).minimum;
}

void WidgetAnimationState::SetStateEnabled(bool enabled) {
  GetNode().SetActive(enabled);
}

// Fits the button to its text within a lower and an upper bound. Between the bounds the text keeps
// its own size; only at the upper bound is auto-sizing turned on, so a long translation shrinks
// instead of overflowing.
void WidgetAnimationState::SizeRetryButton() {
  if (!_textRetry || !_retryButton) return;
  // Measured at its own size: an auto-sized text would report the shrunk width.
  _textRetry->SetAutoSized(false);
  float width = std::max(_textRetry->PreferredWidth() + kOffsetWightRetryButton, kMinWightRetryButton);
  if (width > kMaxWightRetryButton) {
    width = kMaxWightRetryButton;
    _textRetry->SetAutoSized(true);
  }
  // The width goes both to the layout element and to the node itself, so the button has it with or
  // without a layout around it.
  if (_layoutElementRetry) _layoutElementRetry->SetPreferredWidth(width);
  engine::Node& button = _retryButton->GetNode();
  button.SetSizeDelta({width, button.SizeDelta().y});
}

TournamentsController* WidgetAnimationState::Root() const {
  return _services ? _services->EnabledRoot() : nullptr;
}

// Null without services, with a disabled module or with no tournament running. It is asked again
// at each use and not stored, as the tournament can end between calls.
TournamentEvent* WidgetAnimationState::Current() const {
  TournamentsController* root = Root();
  return root ? root->CurrentTournament() : nullptr;
}

TournamentsTexts WidgetAnimationState::Texts() const {
  return _services ? _services->Texts() : TournamentsTexts();
}

void WidgetAnimationState::SetWidgetParameters(bool isPlayAnimation, LeaderboardType type) {
  _isPlayAnimation = isPlayAnimation;
  _type = type;
}

// Prepares the board but does not show it. Each early return leaves `_isConfigured` as it was, and
// `ShowLeaderboard` reads that flag to decide on another try.
void WidgetAnimationState::Configure(LeaderboardType type) {
  TournamentEvent* tournament = Current();
  if (!tournament || tournament->Silent() || !tournament->IsCalibrated()) return;
  if (!tournament->Data().VisitedLeaderboards())
    tournament->Data().SetVisitedLeaderboards(true, tournament->Leaderboards().size());
  // The score of a single level is on the second board and any other type is taken as the first. A
  // tournament with one board asked for `max_score` gets index 1, fails the test below and is not
  // configured.
  const int index = type == LeaderboardType::max_score ? 1 : 0;
  if (index >= static_cast<int>(tournament->Leaderboards().size())) return;
  const LeaderboardData& board = tournament->Leaderboards()[index];
  PlayerEntryConfig config = CreatePlayerEntryConfig(_services, *tournament, board.type, _ranksInfo, /*isWidget=*/true);
  _leaderboard->Init(std::move(config), tournament->Data().Progress().GetSeenPlayerRank(index),
                     tournament->GetPlayerRank(index), board);
  _isConfigured = true;
}

void WidgetAnimationState::StartLeaderboard() {
  Configure(_type);
  // The loader covers the board until an update brings the answer, even when the configuration
  // succeeded.
  SetLook(WidgetState::Loading);
  _loading = StartRoutine(Loading());
}

// Reports failure only; success comes through `UpdateState`. A board shown in the meantime makes
// it do nothing.
engine::Routine WidgetAnimationState::Loading() {
  co_await engine::Seconds(kLoadingSeconds);
  const TournamentEvent* tournament = Current();
  if (!_isShown && (!IsOnline() || !tournament || tournament->WaitingForUpdate())) ShowNoConnection();
}

void WidgetAnimationState::UpdateState(const TournamentEvent& tournament) {
  // Three reasons to leave the look alone: no answer yet, a board already shown, or a retry under
  // way. The retry shows the board itself once its wait ends, so an update arriving in between
  // does not cut the loader short.
  if (tournament.WaitingForUpdate() || _isShown || _reconnect.IsRunning()) return;
  ShowLeaderboard();
}

void WidgetAnimationState::ShowLeaderboard() {
  TournamentEvent* tournament = Current();
  if (!tournament) return;
  // The first configuration may have failed, for want of a tournament or of the board asked for,
  // so the total score's board is tried now.
  if (!_isConfigured) Configure(LeaderboardType::total_score);
  const int index = BoardIndex();
  if (!_isConfigured || index >= static_cast<int>(tournament->Leaderboards().size())) return;
  _leaderboard->ShowLeaderboard(tournament->Data().Progress().GetSeenPlayerRank(index),
                                tournament->GetPlayerRank(index), tournament->Leaderboards()[index], *tournament,
                                _isPlayAnimation, index);
  // The timer has no more to report once the board can be shown. `_isShown` is set last and is
  // what stops later updates and permits the animation.
  _loading.Stop();
  SetLook(WidgetState::Show);
  _isShown = true;
}

void WidgetAnimationState::TryPlayAnimation() {
  // A request made before the board is shown is dropped, not remembered.
  if (_isShown && _isPlayAnimation) _leaderboard->TryPlayAnimation();
}

void WidgetAnimationState::ShowNoConnection() {
  // A retry still waiting would change the look again at its end, so it is stopped before the
  // notice is shown.
  _reconnect.Stop();
  SetLook(WidgetState::NoInternet);
  if (const TournamentEvent* tournament = Current()) {
    Analytics::TournamentScreen(tournament->Name(), Analytics::PopupType::tr_no_connection, kPlacement,
                                tournament->CalibrationGamesLeft());
  }
  // False tells the host that the widget gave up, in contrast to the true that follows a finished
  // animation.
  OnEndStateChanged.Raise(false);
}

// The single place where the three objects are switched, so exactly one of them is active after
// each call.
void WidgetAnimationState::SetLook(WidgetState state) {
  _state = state;
  // The tournament's texts come with its bundle, after the template was made.
  if (const auto texts = Texts(); texts && state == WidgetState::NoInternet) {
    if (_textRetry) texts.Show(*_textRetry, texts.Text("tournaments_win_screen_retry_button"));
    if (_textNoInternet) texts.Show(*_textNoInternet, texts.Text("tournaments_no_internet_description"));
  }
  // Only after the texts are written, because the width is measured from the retry label.
  if (state == WidgetState::NoInternet) SizeRetryButton();
  _liderboardObject->SetActive(state == WidgetState::Show);
  _noInternetObject->SetActive(state == WidgetState::NoInternet);
  _loaderObject->SetActive(state == WidgetState::Loading);
}

void WidgetAnimationState::TryConnect() {
  // A second press starts the wait over instead of leaving two routines to set the look one after
  // the other.
  _reconnect.Stop();
  if (Current()) _reconnect = StartRoutine(Reconnect());
}

// Asks the server anew and judges the result once, after a fixed wait. An answer that comes early
// is therefore shown only when the wait is over.
engine::Routine WidgetAnimationState::Reconnect() {
  SetLook(WidgetState::Loading);
  if (const TournamentEvent* tournament = Current()) {
    Analytics::TournamentScreenAction(tournament->Name(), Analytics::PopupType::tr_no_connection,
                                      Analytics::CloseAction::retry);
  }
  if (TournamentsController* root = Root()) root->BackendController().RequestTournamentInfo(RequestReason::click, {});
  co_await engine::Seconds(kLoadingSeconds);
  // Fetched again after the wait: the pointer from before it may no longer be the current
  // tournament.
  const TournamentEvent* tournament = Current();
  if (IsOnline() && tournament && !tournament->WaitingForUpdate()) {
    ShowLeaderboard();
  } else {
    // Sets the look directly instead of calling `ShowNoConnection`, which would stop `_reconnect`,
    // the routine running here, and would report the end state and the screen once more.
    SetLook(WidgetState::NoInternet);
  }
}

// At the end, the host hears of it first, then the board is marked as visited, then rotation is
// freed and the state change goes out. At the start, only the analytics, the rotation and the
// state change apply.
void WidgetAnimationState::OnLeaderboardAnimating(bool animating) {
  TournamentEvent* tournament = Current();
  if (tournament && animating) {
    Analytics::TournamentScreen(tournament->Name(), Analytics::PopupType::tr_lb_anim, kPlacement,
                                tournament->CalibrationGamesLeft());
  }
  if (!animating) {
    OnEndStateChanged.Raise(true);
    // Asked again: what the result screen does on the animation's end may have ended the tournament.
    if (TournamentEvent* current = Current()) current->OnLeaderboardVisited(BoardIndex());
  }
  TournamentsController* root = Root();
  if (auto* ui = root ? dynamic_cast<TournamentsUiController*>(&root->UiController()) : nullptr) {
    if (animating) {
      // Rotation is held for the length of the animation, and the call with `animating` false is
      // what gives it back, so starts and ends must come in pairs.
      ui->DisableAutorotation();
    } else {
      ui->EnableAutorotation();
    }
  }
  OnAnimatingStateChanged.Raise(animating);
}

// Without services there are no texts to follow, and the language subscription is left out; the
// retry button and the board are followed regardless.
void WidgetAnimationState::Subscribe() {
  if (_retryButton) _retryButton->Clicked.Subscribe(this, &WidgetAnimationState::TryConnect);
  if (const auto texts = Texts()) texts.OnLanguageChange().Subscribe(this, &WidgetAnimationState::OnLanguageChange);
  _leaderboard->OnAnimatingStateChanged.Subscribe(this, &WidgetAnimationState::OnLeaderboardAnimating);
}

void WidgetAnimationState::Unsubscribe() {
  if (_retryButton) _retryButton->Clicked.UnsubscribeAll(this);
  if (const auto texts = Texts()) texts.OnLanguageChange().Unsubscribe(this, &WidgetAnimationState::OnLanguageChange);
  _leaderboard->OnAnimatingStateChanged.UnsubscribeAll(this);
}

void WidgetAnimationState::OnLanguageChange() {
  if (const auto texts = Texts(); texts && _textRetry)
    texts.Show(*_textRetry, texts.Text("tournaments_win_screen_retry_button"));
  // The new language's text has another width, so the button is measured again even though the
  // look did not change.
  SizeRetryButton();
}

// Ends both timed waits, so neither can change the look or raise an event later, and cuts off an
// animation that is still running. The look and `_isShown` stay as they are.
void WidgetAnimationState::Stop() {
  _reconnect.Stop();
  _loading.Stop();
  if (_leaderboard && _leaderboard->Animating()) _leaderboard->SetAnimating(false);
}

}  // namespace tessaly::tournaments
