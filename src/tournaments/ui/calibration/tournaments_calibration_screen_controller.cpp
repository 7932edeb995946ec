#include "tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "tournaments/ui/click_sound.h"

#include "core/utils/routine_manager.h"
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

TournamentsUiController* UiOf(TournamentsController* root) {
  return root && root->IsEnabled() ? dynamic_cast<TournamentsUiController*>(&root->UiController()) : nullptr;
}

// The module root lives for the whole run, so the wait needs no owner of its own.
engine::Routine ShowTutorialAtEndOfFrame(TournamentsController* root) {
  co_await engine::EndOfFrame();
  if (TournamentsUiController* ui = UiOf(root)) ui->ShowTutorialPopUp();
}

}  // namespace

std::string TournamentsCalibrationScreenController::GetLabelText(int count) {
  const TournamentsController* root = TournamentsController::Instance();
  const auto texts = presentation::LocalizationControllerBase::Instance();
  if (!root || !texts) return {};
  const TournamentsSettings& settings = root->Settings();
  CalibrationLabelStyle style{
      .highlight = presentation::ThemeManager::ColorOf(TournamentsThemeColorsKey::tn_title),
      .descriptionAlpha = presentation::ThemeManager::ColorOf(TournamentsThemeColorsKey::tn_description).a,
  };
  if (texts->IsArabic()) {
    style.rightToLeftShaper = [texts](std::string_view part) { return texts->ForDisplay(part); };
  }
  const std::string& key = count == 1 ? settings.CalibrationOneLevelLeftKey : settings.CalibrationManyLevelsLeftKey;
  return CalibrationLabelText(texts->GetValueByKey(key), count, style);
}

void TournamentsCalibrationScreenController::Open(TournamentUISettings settings) {
  _settings = std::move(settings);
  if (!IsSettingsValid()) return;
  const TournamentEvent& tournament = *_settings->Tournament;
  _tournamentName = tournament.Name();
  Analytics::TournamentScreen(tournament.Name(), Analytics::PopupType::tr_calibration, _settings->Placement,
                              tournament.CalibrationGamesLeft());
}

void TournamentsCalibrationScreenController::OnShow(bool playAnimation, base::Action onComplete) {
  // The tournament asked for may have been freed while the window before this one went away.
  const TournamentsController* root = TournamentsController::Instance();
  if (_settings && (!root || _settings->Tournament != root->CurrentTournament())) _settings->Tournament = nullptr;
  if (!IsSettingsValid()) {
    _settings.reset();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    return;
  }
  TournamentEvent& tournament = *_settings->Tournament;
  tournament.Data().SetVisitedTournamentScreen(true);
  _view->SetDescriptionText(GetLabelText(tournament.CalibrationGamesLeft()));
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  if (TournamentsController* root = TournamentsController::Instance())
    root->TournamentUpdated.Subscribe(this, &TournamentsCalibrationScreenController::OnTournamentUpdated);
}

void TournamentsCalibrationScreenController::OnSubscribe() {
  _view->Subscribe([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                   [this](engine::Rect rect) { OnPlayButton(rect); });
  _manager->SetOnEscape(base::Guard(this, [this] { OnBackButton(); }));
  TournamentsController* root = TournamentsController::Instance();
  if (TournamentsUiController* ui = UiOf(root); ui && !ui->IsTutorialPopUpShown())
    core::RoutineManager::StartCor(ShowTutorialAtEndOfFrame(root));
}

void TournamentsCalibrationScreenController::OnHide(bool playAnimation, base::Action onComplete) {
  if (TournamentsController* root = TournamentsController::Instance()) root->TournamentUpdated.UnsubscribeAll(this);
  _settings.reset();
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void TournamentsCalibrationScreenController::OnTournamentUpdated() {
  const TournamentsController* root = TournamentsController::Instance();
  TournamentEvent* tournament = root ? root->CurrentTournament() : nullptr;
  // The controller frees a tournament that it replaces or clears: the settings must not point at it any longer.
  if (_settings) _settings->Tournament = tournament;
  if (tournament) {
    _view->SetDescriptionText(GetLabelText(tournament->CalibrationGamesLeft()));
    return;
  }
  // The tournament shown is gone with the current one: only its name, kept at the opening, may be read now.
  if (_settings) _settings->Tournament = nullptr;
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
  RequestClickSound();
  _manager->Back();
}

void TournamentsCalibrationScreenController::OnInfoButton() {
  SendAction(Analytics::CloseAction::info);
  RequestClickSound();
  if (TournamentsUiController* ui = UiOf(TournamentsController::Instance())) ui->ShowTutorialPopUp();
}

void TournamentsCalibrationScreenController::OnPlayButton(engine::Rect rect) {
  SendAction(Analytics::CloseAction::play);
  RequestClickSound();
  const TournamentsController* root = TournamentsController::Instance();
  if (root && root->Data().AppStateSender) root->Data().AppStateSender->PlayLevelRequested(rect);
}

}  // namespace tessaly::tournaments
