/*
 * Runs the calibration screen from opening to hiding. `Open` keeps the settings, the services and
 * the tournament's name; `OnShow` checks that the tournament is still the current one, fills the
 * text and subscribes to updates, which renew the text or close the screen. `OnHide` ends the
 * subscription and drops the settings, while the services stay. The settings do not keep the
 * tournament alive, so their pointer is checked or replaced before it is read again.
 */
#include "tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "tournaments/ui/click_sound.h"

#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/calibration_label.h"
#include "tournaments/ui/tournaments_theme.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::tournaments {

namespace {
using Analytics = TournamentsAnalytics;

// Null when the services are missing, there is no enabled root or its UI is of another type, so
// callers test the result.
TournamentsUiController* UiOf(const TournamentsServicesPtr& services) {
  TournamentsController* root = services ? services->EnabledRoot() : nullptr;
  return root ? dynamic_cast<TournamentsUiController*>(&root->UiController()) : nullptr;
}

// The services hold the module no longer than the host does, so the wait needs no owner of its own.
engine::Routine ShowTutorialAtEndOfFrame(TournamentsServicesPtr services) {
  co_await engine::EndOfFrame();
  // The UI is looked up after the wait instead of being kept across it, since the module may have
  // been switched off in the meantime.
  if (TournamentsUiController* ui = UiOf(services)) ui->ShowTutorialPopUp();
}

}  // namespace

std::string TournamentsCalibrationScreenController::GetLabelText(int count) const {
  const TournamentsController* root = _services ? _services->Root() : nullptr;
  const TournamentsTexts texts = _services ? _services->Texts() : TournamentsTexts();
  if (!root || !texts) return {};
  const TournamentsSettings& settings = root->Settings();
  CalibrationLabelStyle style{
      .highlight = presentation::ThemeManager::ColorOf(TournamentsThemeColorsKey::tn_title),
      .descriptionAlpha = presentation::ThemeManager::ColorOf(TournamentsThemeColorsKey::tn_description).a,
  };
  // One game left takes the singular text; 0, 2 and above take the other.
  const std::string& key = count == 1 ? settings.CalibrationOneLevelLeftKey : settings.CalibrationManyLevelsLeftKey;
  return texts.CalibrationDescription(key, count, style);
}

void TournamentsCalibrationScreenController::Open(TournamentUISettings settings) {
  _settings = std::move(settings);
  _services = _settings->Services;
  // Precedes the check because the view's show and hide steps read the services even when the
  // settings are invalid.
  _view->SetServices(_services);
  if (!IsSettingsValid()) return;
  const TournamentEvent& tournament = *_settings->Tournament;
  _tournamentName = tournament.Name();
  Analytics::TournamentScreen(tournament.Name(), Analytics::PopupType::tr_calibration, _settings->Placement,
                              tournament.CalibrationGamesLeft());
}

void TournamentsCalibrationScreenController::OnShow(bool playAnimation, base::Action onComplete) {
  // The tournament asked for may have been freed while the window before this one went away.
  TournamentsController* root = _services ? _services->Root() : nullptr;
  // Only the addresses are compared, since the old tournament may be freed; a missing root clears
  // the pointer as well, which is why `root` is used unchecked further down.
  if (_settings && (!root || _settings->Tournament != root->CurrentTournament())) _settings->Tournament = nullptr;
  if (!IsSettingsValid()) {
    // The window still opens and passes `onComplete` on, but with no settings it neither
    // subscribes nor sends analytics.
    _settings.reset();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    return;
  }
  TournamentEvent& tournament = *_settings->Tournament;
  tournament.Data().SetVisitedTournamentScreen(true);
  _view->SetDescriptionText(GetLabelText(tournament.CalibrationGamesLeft()));
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  root->TournamentUpdated.Subscribe(this, &TournamentsCalibrationScreenController::OnTournamentUpdated);
}

void TournamentsCalibrationScreenController::OnSubscribe() {
  _view->Subscribe([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                   [this](engine::Rect rect) { OnPlayButton(rect); });
  // Escape takes the same path as the back button, including its analytics and its click sound.
  _manager->SetOnEscape(base::Guard(this, [this] { OnBackButton(); }));
  if (TournamentsUiController* ui = UiOf(_services); ui && !ui->IsTutorialPopUpShown())
    _services->StartRoutine(ShowTutorialAtEndOfFrame(_services));
}

void TournamentsCalibrationScreenController::OnHide(bool playAnimation, base::Action onComplete) {
  if (TournamentsController* root = _services ? _services->Root() : nullptr)
    root->TournamentUpdated.UnsubscribeAll(this);
  // From here `SendAction` stays silent, so a tap while the screen slides away is not reported.
  _settings.reset();
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void TournamentsCalibrationScreenController::OnTournamentUpdated() {
  const TournamentsController* root = _services ? _services->Root() : nullptr;
  TournamentEvent* tournament = root ? root->CurrentTournament() : nullptr;
  // The controller frees a tournament that it replaces or clears: the settings must not point at it any longer.
  if (_settings) _settings->Tournament = tournament;
  if (tournament) {
    _view->SetDescriptionText(GetLabelText(tournament->CalibrationGamesLeft()));
    return;
  }
  // The tournament shown is gone with the current one: only its name, kept at the opening, may be read now.
  if (_settings) _settings->Tournament = nullptr;
  // The action is sent before going back, since `SendAction` needs the settings that `OnHide`
  // drops; they are still held here, with a null tournament.
  SendAction(Analytics::CloseAction::close);
  _manager->Back();
}

void TournamentsCalibrationScreenController::SendAction(TournamentsAnalytics::CloseAction action) const {
  // By the name kept at the opening, since the tournament may have ended and been freed.
  if (_settings && !_tournamentName.empty())
    Analytics::TournamentScreenAction(_tournamentName, Analytics::PopupType::tr_calibration, action);
}

void TournamentsCalibrationScreenController::OnBackButton() {
  SendAction(Analytics::CloseAction::back);
  RequestClickSound(_services);
  _manager->Back();
}

void TournamentsCalibrationScreenController::OnInfoButton() {
  SendAction(Analytics::CloseAction::info);
  RequestClickSound(_services);
  if (TournamentsUiController* ui = UiOf(_services)) ui->ShowTutorialPopUp();
}

void TournamentsCalibrationScreenController::OnPlayButton(engine::Rect rect) {
  SendAction(Analytics::CloseAction::play);
  RequestClickSound(_services);
  const TournamentsController* root = _services ? _services->Root() : nullptr;
  // The sender may be absent, in which case the tap is reported but requests no level.
  if (root && root->Data().AppStateSender) root->Data().AppStateSender->PlayLevelRequested(rect);
}

}  // namespace tessaly::tournaments
