/*
 * Joins the tournaments module to the shell for finished levels, play requests, pop-ups, sounds,
 * links and the win-screen widget. An end time given to LevelBeingStored stays listed until
 * LevelCompleted takes it out. Pop-up requests pass through TournamentsUiAdapter to a provider
 * that exists only after Initialize; before that they are dropped.
 */
#include "shell/features/tournaments/tournaments_adapters.h"

#include <algorithm>

#include "core/di/project_context.h"
#include "platform/analytics/zorvane_analytics.h"
#include "shell/modes/game_data.h"
#include "shell/modes/game_mode_controller.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"
#include "tournaments/tournaments_controller.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

using core::ProjectContext;

void TournamentsAppStateSender::LevelCompleted(int score, base::DateTime endedAt) {
  // One entry is removed per call, so two levels with the same end time need two completions. It
  // goes before the event is raised, so a handler asking for LevelsBeingStored no longer finds
  // this level there. A time that was not listed still raises the event.
  if (const auto found = std::ranges::find(_beingStored, endedAt); found != _beingStored.end())
    _beingStored.erase(found);
  if (OnLevelCompleted.HasHandlers()) OnLevelCompleted.Raise(score, endedAt);
}

void TournamentsAppStateSender::PlayLevelRequested(engine::Rect /*button*/) {
  ProjectContext::GetInstance<GameModeController>()->RequestGameStart(
      std::make_shared<DefaultGameData>(GameStartSource::Tournament), /*clearData=*/false);
}

bool TournamentsScreenPopupProvider::TryShowPopup() {
  return _controller.TryShowPendingPopUp();
}

void TournamentsScreenPopupProvider::RequestShowPopUp() {
  // A screen waits with its show action only while it takes input: under another pop-up, such as the rating prompt
  // over the win screen, the request stays pending until the screen's pop-up queue asks again.
  const auto windows = ProjectContext::TryGetInstance<ui::IWindowsManager>();
  const ui::WindowRef top = windows ? windows->GetTop() : ui::WindowRef();
  // With no manager or no top window the action runs at once; with no action set, the request
  // becomes pending whatever is on top.
  if (RequestToShowPopup && (!top || top->IsSubscribed()))
    RequestToShowPopup();
  else
    _hasPendingPopUp = true;
}

void TournamentsUiAdapter::Initialize(tournaments::TournamentsController& controller) {
  // A second call replaces the provider, and a request pending on the old one is not carried over.
  _popUpProvider = std::make_shared<TournamentsScreenPopupProvider>(controller);
}

base::Ref<ui::IWindowsManager> TournamentsUiAdapter::GetWindowsManager() {
  return ProjectContext::TryGetInstance<ui::IWindowsManager>();
}

void TournamentsUiAdapter::RequestShowPopUp() {
  if (_popUpProvider) _popUpProvider->RequestShowPopUp();
}

void TournamentsUiAdapter::CancelRequestShowPopup() {
  if (_popUpProvider) _popUpProvider->CancelRequestShowPopup();
}

void TournamentsSoundsAdapter::SoundRequested(tournaments::TournamnetsSoundPlacement placement) {
  // Placements other than click stay silent, as does a click without a sound manager.
  if (placement == tournaments::TournamnetsSoundPlacement::click && _soundManager) _soundManager->PlayButtonClick();
}

bool TournamentsDeeplinkController::TryOpenDeeplink(const std::string& deeplink) {
  if (!_facade.OpenTournamentsScreenFromDeeplink(deeplink)) return false;
  platform::ZorvaneAnalytics::SendEvent("tournaments_deeplink_opened", {{"link", deeplink}});
  return true;
}

base::Ref<ui::AbstractWidgetController> TournamentsWinScreenWidgetProvider::ProvideTemplate() {
  // Without a widget provider the template is null, so the caller must be ready for that.
  return _widgetProvider ? _widgetProvider->TournamentsWidget() : nullptr;
}

}  // namespace tessaly::shell
