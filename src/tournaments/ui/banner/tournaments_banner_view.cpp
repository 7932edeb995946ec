/*
 * Fills the parts of a banner made from a bundle, skipping optional ones that the bundle left out.
 * `Initialize` stores the root and the services, and the score, badge and timer methods then read
 * the current tournament through that root; before it they find no tournament. The round variant
 * adds its own step to `StartTimer` through `SetTimerSize`.
 */
#include "tournaments/ui/banner/tournaments_banner_view.h"

#include "base/fields.h"
#include "core/utils/z_time.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/shown_format.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/banner/tournament_banner_timer_size_fitter.h"
#include "tournaments/ui/formatter_utils.h"
#include "ui/countdown/countdown.h"

namespace tessaly::tournaments {

void TournamentsBannerView::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Optional("button", _button);
  fields.Optional("descriptionAdditional", _descriptionAdditional);
  fields.Optional("description", _description);
  fields.Optional("timerTextContainer", _timerTextContainer);
  fields.Optional("timerText", _timerText);
  fields.Optional("timer", _timer);
  fields.Optional("badgeContainer", _badgeContainer);
  fields.Optional("activeState", _activeState);
  fields.Optional("finishedState", _finishedState);
  fields.Optional("resultsState", _resultsState);
  fields.Optional("overState", _overState);
}

void TournamentsBannerView::Initialize(TournamentsServicesPtr services) {
  // Missing services leave the view unset, so a later call can still fill it; once `_root` is set,
  // further calls change nothing.
  if (_root || !services || !services->Root()) return;
  _services = std::move(services);
  _root = _services->Root();
  if (const TournamentsTexts texts = _services->Texts(); texts && _timer) {
    // The bundle's unit texts, read again whenever the language changes.
    _timer->SetFormatter(FormatterUtils(texts).MakeCountdownFormatter());
  }
}

void TournamentsBannerView::Subscribe(base::Action onClick) {
  if (_button) _button->Clicked.Subscribe(this, std::move(onClick));
}

void TournamentsBannerView::Unsubscribe() {
  if (_button) _button->Clicked.UnsubscribeAll(this);
}

void TournamentsBannerView::UpdateDescription() {
  const TournamentEvent* tournament = _root ? _root->CurrentTournament() : nullptr;
  if (!_description || !tournament) return;
  const std::string& key = _root->Settings().BannerDescKey;
  const TournamentsTexts texts = _services->Texts();
  // Without a key or texts the score line is emptied and its additional part hidden, so no earlier
  // score stays on show.
  if (key.empty() || !texts) {
    EnableAdditionalDescription(false);
    texts.Show(*_description, {});
    return;
  }
  texts.Show(*_description, texts.Text(key, texts.FormatNumber(tournament->TotalScore())));
  EnableAdditionalDescription(true);
}

void TournamentsBannerView::UpdateBadge() {
  if (!_badgeContainer) return;
  const TournamentEvent* tournament = _root ? _root->CurrentTournament() : nullptr;
  // No current tournament switches the badge off instead of leaving it as it was.
  _badgeContainer->SetActive(tournament && tournament->NeedShowBannerBadge());
}

void TournamentsBannerView::StartTimer() {
  StopTimer();
  const TournamentEvent* tournament = _root ? _root->CurrentTournament() : nullptr;
  if (!tournament || !_timer) return;
  if (_timerText) _timerText->GetNode().SetActive(true);
  // The end is on the server's clock; the countdown reads the device's, so the offset is taken now.
  const std::int64_t left = std::max<std::int64_t>(0, tournament->FinishDate() - _root->Clock().ServerTimeStamp());
  // If the end is at 1600 and the server's clock reads 1000, 600 seconds are left, and the
  // countdown runs to the device's time plus 600, however far that clock is off. An end already
  // past gives 0, not a negative span.
  _timer->RunUntil(core::ZTime::Now() + base::TimeSpan::FromSeconds(static_cast<double>(left)));
  // Runs after the countdown has its new end; the base version does nothing, while the round view
  // frees its timer's width for the new text.
  SetTimerSize();
}

void TournamentsBannerView::StopTimer() {
  if (_timer) _timer->Stop();
}

void TournamentsBannerView::ResetTimer() {
  StopTimer();
  if (_timer) _timer->RunUntil(core::ZTime::Now());
}

bool TournamentsBannerView::IsTimerRunning() const {
  return _timer && _timer->IsRunning();
}

void TournamentsBannerView::EnableActiveState(bool active) {
  if (_activeState) _activeState->SetActive(active);
  if (_finishedState) _finishedState->SetActive(!active);
  if (_timerTextContainer) {
    _timerTextContainer->SetActive(active);
    // The text's own node is switched here only when there is a container; `StartTimer` switches
    // it on without one.
    if (_timerText) _timerText->GetNode().SetActive(active);
  }
}

void TournamentsBannerView::ShowResultsWaiting(bool waiting) {
  if (_resultsState) _resultsState->SetActive(waiting);
  if (_overState) _overState->SetActive(!waiting);
}

void TournamentsBannerView::EnableAdditionalDescription(bool enabled) {
  if (_descriptionAdditional) _descriptionAdditional->SetActive(enabled);
}

void TournamentsBannerRoundView::Describe(base::Fields& fields) {
  TournamentsBannerView::Describe(fields);
  // Required, unlike the base view's parts, because `SetTimerSize` follows it without a check.
  fields.Required("timerFitter", _timerFitter);
}

void TournamentsBannerRoundView::SetTimerSize() {
  // The round banner has no room for a long unit text: past its width the text shrinks to fit.
  _timerFitter->Apply();
}

}  // namespace tessaly::tournaments
