/*
 * Drives the tournament card on the result screen by choosing one of three state views and sizing
 * the card to it. The host's services come in through `Initialize` and are handed to the states,
 * so that must run before `Show`. `Show` fills the card and subscribes to the tournament's
 * updates, and from then on each update runs `UpdateStats`, which picks the state, fills it,
 * measures it and tells the host. The small board's events are passed on to the host, with "see
 * all" held back while the board moves. `StopFollowing` ends the updates when the widget hides, is
 * destroyed or finds no tournament.
 */
#include "tournaments/ui/widget/tournaments_widget_controller.h"
#include "tournaments/ui/click_sound.h"

#include <cstdlib>
#include <initializer_list>

#include "base/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/device/device.h"
#include "engine/drawing/image.h"
#include "engine/layout/layout_controller.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/tournaments_theme.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "tournaments/ui/widget/widget_active_state.h"
#include "tournaments/ui/widget/widget_animation_state.h"
#include "tournaments/ui/widget/widget_calibration_state.h"

namespace tessaly::tournaments {

namespace {
// Without services an empty `TournamentsTexts` takes their place, so the call needs no null test.
void ShowText(const TournamentsServicesPtr& services, engine::TextGraphic& label, std::string_view key) {
  const TournamentsTexts texts = services ? services->Texts() : TournamentsTexts();
  texts.Show(label, texts.Text(key));
}
}  // namespace

void WidgetPositionIndicator::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("container", _container);
  fields.Required("delta", _delta);
  fields.Optional("up", _up);
  fields.Optional("down", _down);
}

// Expects the waiting flag to be set already, because a wait hides the indicator whatever the
// delta. A delta of -3 shows "3" with the down arrow and the colour of a fall; the sign is carried
// by arrow and colour only.
void WidgetPositionIndicator::SetDelta(int delta) {
  if (delta == 0 || _isWaitingForResults) {
    _container->GetNode().SetActive(false);
    return;
  }
  _container->GetNode().SetActive(true);
  _delta->SetText(std::to_string(std::abs(delta)));
  if (_up) _up->SetActive(delta > 0);
  if (_down) _down->SetActive(delta < 0);
  using enum TournamentsThemeColorsKey;
  _container->SetColor(presentation::ThemeManager::ColorOf(delta > 0 ? tn_widget_asc : tn_widget_desc));
}

// The end of a wait turns the container on without looking at the delta. `SetDelta` has to follow,
// as it does in `WidgetActiveState::UpdateState`, to hide it again for no change.
void WidgetPositionIndicator::SetWaitingForUpdate(bool waiting) {
  _isWaitingForResults = waiting;
  _container->GetNode().SetActive(!waiting);
}

// Calibration and places are required and the small board is optional, so code may use the first
// two freely but must test `_animStateContainer`.
void TournamentsWidgetController::Describe(base::Fields& fields) {
  AbstractWidgetController::Describe(fields);
  fields.Required("rootBannerCanvasGroup", _rootBannerCanvasGroup);
  fields.Required("rootBannerRectTransform", _rootBannerRectTransform);
  fields.Optional("seeAllButton", _seeAllButton);
  fields.Optional("titleText", _titleText);
  fields.Optional("retryText", _retryText);
  fields.Optional("layoutElement", _layoutElement);
  fields.Optional("baseLayoutElements", _baseLayoutElements);
  fields.Required("calibrationStateContainer", _calibrationStateContainer);
  fields.Required("activeStateContainer", _activeStateContainer);
  fields.Optional("animStateContainer", _animStateContainer);
}

void TournamentsWidgetController::Initialize(const std::any& data) {
  // The pointer form of `any_cast` yields null for another type instead of throwing; `_services`
  // then stays as it was and the states are still initialized with it.
  if (const auto* services = std::any_cast<TournamentsServicesPtr>(&data)) _services = *services;
  Init();
}

void TournamentsWidgetController::Init() {
  _calibrationStateContainer->Init(_services);
  _activeStateContainer->Init(_services);
  if (_animStateContainer) _animStateContainer->Init(_services);
}

bool TournamentsWidgetController::IsManagerEnabled() const {
  const TournamentsController* root = Root();
  return root && root->IsEnabled();
}

int TournamentsWidgetController::GetWidgetStateOnShow() const {
  // 1 to show the widget, 0 to hide it. `Root()` is read again only after `IsManagerEnabled` has
  // proved it non-null.
  return IsManagerEnabled() && Root()->EventController().HasActiveAndVisibleTournament() ? 1 : 0;
}

void TournamentsWidgetController::Subscribe() {
  if (IsManagerEnabled() && _seeAllButton)
    _seeAllButton->Clicked.Subscribe(this, &TournamentsWidgetController::OnSeeAll);
  if (!_animStateContainer) return;
  _animStateContainer->Subscribe();
  _animStateContainer->OnAnimatingStateChanged.Subscribe(this, &TournamentsWidgetController::OnAnimating);
  // Forwarded by a lambda registered under `this`, so `UnsubscribeAll(this)` can remove it without
  // naming it.
  _animStateContainer->OnEndStateChanged.Subscribe(this,
                                                   [this](bool needScroll) { OnEndStateChanged.Raise(needScroll); });
}

void TournamentsWidgetController::Unsubscribe() {
  if (_seeAllButton) _seeAllButton->Clicked.UnsubscribeAll(this);
  if (!_animStateContainer) return;
  _animStateContainer->Unsubscribe();
  _animStateContainer->OnAnimatingStateChanged.UnsubscribeAll(this);
  _animStateContainer->OnEndStateChanged.UnsubscribeAll(this);
}

void TournamentsWidgetController::OnAnimating(bool animating) {
  // "See all" waits for the board to stop.
  if (_seeAllButton) _seeAllButton->SetInteractable(!animating);
  OnAnimatingStateChanged.Raise(animating);
}

void TournamentsWidgetController::SetWidgetConfiguration(bool isNewWidget, bool playAnimation, LeaderboardType type) {
  // Holds the invariant that `_isNewWidget` implies a small board. Later code uses
  // `_animStateContainer` without a null test wherever `_isNewWidget` is true.
  _isNewWidget = isNewWidget && _animStateContainer;
  _isPlayAnimation = playAnimation;
  if (!_animStateContainer) return;
  _animStateContainer->SetWidgetParameters(_isNewWidget && playAnimation, type);
  // Must come before `UpdateStats`. That call may show the board at once if the result is in;
  // starting afterwards would put the loader back over a board that already counts as shown, and
  // later updates would not bring it back.
  if (_isNewWidget) _animStateContainer->StartLeaderboard();
  UpdateStats();
}

void TournamentsWidgetController::TryPlayAnimation() {
  if (_isNewWidget && _isPlayAnimation) _animStateContainer->TryPlayAnimation();
}

void TournamentsWidgetController::Show() {
  if (!GetWidgetStateOnShow()) {
    GetNode().SetActive(false);
    OnHide.Raise();
    return;
  }
  GetNode().SetActive(true);
  if (_retryText) ShowText(_services, *_retryText, "tournaments_win_screen_retry_button");
  UpdateStats();
  // Guards against a second subscription when `Show` is called again without `Hide`, which would
  // run `UpdateStats` twice for each update.
  if (!_isFollowing) {
    _isFollowing = true;
    Root()->TournamentUpdated.Subscribe(this, &TournamentsWidgetController::UpdateStats);
  }
  OnShow.Raise();
}

void TournamentsWidgetController::UpdateStats() {
  if (!IsManagerEnabled()) return;
  const TournamentEvent* tournament = Root()->CurrentTournament();
  if (!tournament) {
    if (_seeAllButton) _seeAllButton->GetNode().SetActive(false);
    StopFollowing();
    return;
  }
  if (_titleText) {
    // The title for places needs the older look and more than one board; the small board keeps the
    // single title, as it shows one board only.
    const bool places = !_isNewWidget && tournament->Leaderboards().size() > 1;
    ShowText(_services, *_titleText, places ? "tournaments_widget_title_1" : "tournaments_widget_title");
  }
  const bool calibrating = !tournament->IsCalibrated();
  // Calibration wins over the configured look: an uncalibrated player sees the calibration games
  // even when the host asked for the small board. `shown` cannot be null, since the small board is
  // chosen only under `_isNewWidget`.
  ITournamentsWidgetState* shown = _activeStateContainer.Get();
  if (calibrating) {
    shown = _calibrationStateContainer.Get();
  } else if (_isNewWidget) {
    shown = _animStateContainer.Get();
  }
  for (ITournamentsWidgetState* state : std::initializer_list<ITournamentsWidgetState*>{
           _calibrationStateContainer.Get(), _activeStateContainer.Get(), _animStateContainer.Get()}) {
    // The other states are hidden before the chosen one is shown, so two never stand in the card
    // together when it is measured.
    if (state && state != shown) state->SetStateEnabled(false);
  }
  shown->SetStateEnabled(true);
  // The order matters: the waiting flag decides what `UpdateState` may show, and the height is
  // measured last because the new texts can change it.
  shown->SetWaitingForUpdate(tournament->WaitingForUpdate());
  shown->UpdateState(*tournament);
  UpdateHeight(*shown);
  if (_seeAllButton) _seeAllButton->GetNode().SetActive(tournament->State() == TournamentState::Active);
  OnWidgetStateChanged.Raise();
  OnDataLoaded();
}

void TournamentsWidgetController::OnDataLoaded() {
  if (_isDataLoaded) return;
  bool needScroll = false;
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    _widgetScrollState = TournamentsWidgetScrollState::NoInternet;
    OnTournamentDataLoaded.Raise(_widgetScrollState);
    _isDataLoaded = true;
    if (_isNewWidget) _animStateContainer->ShowNoConnection();
    needScroll = true;
  }
  const TournamentsController* root = Root();
  const TournamentEvent* tournament = root ? root->CurrentTournament() : nullptr;
  // While online, a missing answer leaves `_isDataLoaded` unset, so the next `UpdateStats` comes
  // back here and tries again.
  if (!tournament || tournament->WaitingForUpdate()) return;
  if (_isNewWidget && _isPlayAnimation && tournament->IsCalibrated()) {
    // The configured board's seen place against the current place on the first board, as the host compares them.
    const int seen = tournament->Data().Progress().GetSeenPlayerRank(_animStateContainer->BoardIndex());
    // -1 stands for no seen place, so there is no move to show. With ranks counted from 0, seen 6
    // and now 3 asks for a scroll, while seen 3 and now 3 does not.
    needScroll = seen != -1 && seen != tournament->GetPlayerRank(0);
  }
  _widgetScrollState = needScroll ? TournamentsWidgetScrollState::Animation : TournamentsWidgetScrollState::NoScroll;
  OnTournamentDataLoaded.Raise(_widgetScrollState);
  _isDataLoaded = true;
}

// Adds the active surrounding parts to the state's own heights. A state of 120 minimum and 160
// preferred with a title row of 30 and 40 gives 150 and 200; the root then takes 200 and keeps its
// width.
void TournamentsWidgetController::UpdateHeight(const ITournamentsWidgetState& state) {
  float minimum = state.MinHeight();
  float preferred = state.PreferredHeight();
  for (const base::Ref<engine::Node>& element : _baseLayoutElements) {
    if (!element || !element->IsActive()) continue;
    const engine::LayoutSizes sizes = engine::MeasureLayout(*element, engine::Axis::Vertical);
    minimum += sizes.minimum;
    preferred += sizes.preferred;
  }
  if (_layoutElement) {
    _layoutElement->SetMinHeight(minimum);
    _layoutElement->SetPreferredHeight(preferred);
  }
  GetNode().SetSizeDelta({GetNode().SizeDelta().x, preferred});
}

// Reads the places state even when another one is shown; that state answers with an empty string
// while its node is inactive.
std::string TournamentsWidgetController::PlaceText() const {
  return _activeStateContainer->PlaceText();
}

void TournamentsWidgetController::OnSeeAll() {
  if (!IsManagerEnabled()) return;
  RequestClickSound(Root());
  if (auto* ui = dynamic_cast<TournamentsUiController*>(&Root()->UiController())) ui->OnWidgetClicked();
}

// May be called repeatedly. The flag is cleared even if the root is gone, so a later `Show` can
// subscribe anew.
void TournamentsWidgetController::StopFollowing() {
  if (TournamentsController* root = Root(); _isFollowing && root) root->TournamentUpdated.UnsubscribeAll(this);
  _isFollowing = false;
}

void TournamentsWidgetController::Hide() {
  StopFollowing();
  OnHide.Raise();
  // Ends the small board's timers and its running animation, which would otherwise go on after the
  // widget was hidden.
  if (_animStateContainer) _animStateContainer->Stop();
}

void TournamentsWidgetController::OnDestroy() {
  StopFollowing();
}

}  // namespace tessaly::tournaments
