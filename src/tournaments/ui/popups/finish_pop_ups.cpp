#include "tournaments/ui/popups/finish_pop_ups.h"
#include "tournaments/ui/click_sound.h"

#include "awards/core/awards_manager.h"
#include "awards/view/award_picture_view.h"
#include "base/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/widgets/button.h"
#include "presentation/labels/localized_label_field_v2.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/tournaments_texts.h"

namespace tessaly::tournaments {

namespace {
using Analytics = TournamentsAnalytics;

// Runs `onClose` one frame later, when the window beneath has its input back.
engine::Routine RunNextFrame(base::Action onClose) {
  co_await engine::NextFrame();
  base::Invoke(onClose);
}

}  // namespace

template <class TSettings>
void FinishPopUpBase<TSettings>::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("actionButton", _actionButton);
  fields.Optional("windowCanvas", _windowCanvas);
}

template <class TSettings>
void FinishPopUpBase<TSettings>::Open(TSettings settings) {
  _settings = std::move(settings);
  _tournamentName = IsSettingsValid() ? std::optional(_settings->Tournament->Name()) : std::nullopt;
  if (_tournamentName) Analytics::TournamentScreen(*_tournamentName, AnalyticsPopUpType(), _settings->Placement, -1);
}

template <class TSettings>
void FinishPopUpBase<TSettings>::ShowLogic(base::Action onComplete) {
  if (_windowCanvas && _settings) {
    _windowCanvas->SetOverrideSorting(_settings->OverrideSorting);
    if (_settings->OverrideSorting) _windowCanvas->SetSortingOrder(_settings->SortingOrder);
  }
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

template <class TSettings>
void FinishPopUpBase<TSettings>::OnSubscribe() {
  _actionButton->Clicked.Subscribe(this, &FinishPopUpBase::OnButton);
  _manager->SetOnEscape(base::Guard(this, [this] { OnButton(); }));
}

template <class TSettings>
void FinishPopUpBase<TSettings>::OnUnsubscribe() {
  _actionButton->Clicked.UnsubscribeAll(this);
}

template <class TSettings>
void FinishPopUpBase<TSettings>::OnButton() {
  if (_tournamentName)
    Analytics::TournamentScreenAction(*_tournamentName, AnalyticsPopUpType(), Analytics::CloseAction::ok);
  RequestClickSound(_settings ? _settings->Services : nullptr);
  _manager->Back();
}

template <class TSettings>
void FinishPopUpBase<TSettings>::AfterHide() {
  base::Action onClose = _settings ? std::move(_settings->OnClose) : base::Action();
  const TournamentsServicesPtr services = _settings ? _settings->Services : nullptr;
  _settings.reset();
  if (onClose && services) services->StartRoutine(RunNextFrame(std::move(onClose)));
}

template class FinishPopUpBase<TournamentAwardPopUpSettings>;
template class FinishPopUpBase<TournamentUISettings>;

void TournamentsFinishedWithAward::Describe(base::Fields& fields) {
  FinishPopUpBase::Describe(fields);
  fields.Optional("awardPageView", _awardPageView);
}

bool TournamentsFinishedWithAward::IsSettingsValid() const {
  return FinishPopUpBase::IsSettingsValid() && _settings->Tournament->HasAchievements() && _settings->MedalId != 0;
}

void TournamentsFinishedWithAward::ShowLogic(base::Action onComplete) {
  FinishPopUpBase::ShowLogic(std::move(onComplete));
  // The picture view shows its placeholder until the thumbnail comes, and gives it back when it hides.
  if (!IsSettingsValid() || !_awardPageView) return;
  if (_settings->Services) _awardPageView->SetManager(_settings->Services->Awards().get());
  _awardPageView->Show(_settings->MedalId);
}

void TournamentsFinishedWithAward::AfterHide() {
  if (_awardPageView) _awardPageView->Hide();
  FinishPopUpBase::AfterHide();
}

void TournamentsCalibrationFinishedPopUpVc::Describe(base::Fields& fields) {
  FinishPopUpBase::Describe(fields);
  fields.Optional("description", _description);
}

void TournamentsCalibrationFinishedPopUpVc::ShowLogic(base::Action onComplete) {
  const TournamentsController* root = _settings && _settings->Services ? _settings->Services->Root() : nullptr;
  if (_description && root && !root->Settings().CalibrationFinishKey.empty())
    _description->SetKey(TournamentsTexts::Key(root->Settings().CalibrationFinishKey));
  FinishPopUpBase::ShowLogic(std::move(onComplete));
}

}  // namespace tessaly::tournaments
