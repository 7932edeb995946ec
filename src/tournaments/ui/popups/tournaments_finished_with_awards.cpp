/*
 * Puts one medal on each award page and reports to analytics how the player goes through them.
 * With invalid settings the pop-up still shows, but its pages get no medals and nothing is sent.
 * The settings carry the tournament, the medals, the services and the callback for the end, so
 * each step reads them anew and copes with their absence.
 */
#include "tournaments/ui/popups/tournaments_finished_with_awards.h"
#include "tournaments/ui/click_sound.h"

#include "awards/core/awards_manager.h"
#include "awards/view/award_picture_view.h"
#include "engine/scene/node.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

namespace {
using Analytics = TournamentsAnalytics;
constexpr auto kScreen = Analytics::PopupType::tr_event_reward;

engine::Routine RunNextFrame(base::Action onClose) {
  co_await engine::NextFrame();
  base::Invoke(onClose);
}
}  // namespace

bool TournamentsFinishedWithAwards::IsSettingsValid() const {
  // The order matters: the tournament reference tests false once the tournament is freed, so it is
  // tested before its achievements are read.
  return Settings() && Settings()->Tournament && Settings()->Tournament->HasAchievements() &&
         !Settings()->Medals.empty();
}

void TournamentsFinishedWithAwards::OnOpen() {
  if (IsSettingsValid())
    Analytics::TournamentScreen(Settings()->Tournament->Name(), kScreen, Settings()->Placement, -1);
}

void TournamentsFinishedWithAwards::ShowLogic(base::Action onComplete) {
  // The base goes first, because the pages searched for below have to be placed by then.
  TournamentsSlidedPopUpVcBase::ShowLogic(std::move(onComplete));
  if (!IsSettingsValid()) return;
  // The pages stand in the order of their ids, as the medals do.
  const auto pictures = GetNode().GetComponentsInChildren<awards::AwardPictureView>();
  const std::vector<std::uint32_t>& medals = Settings()->Medals;
  const auto manager = Settings()->Services ? Settings()->Services->Awards() : nullptr;
  // Page k takes medal k, up to the shorter of the two lists: with 3 pages and 2 medals the third
  // page is not given one.
  for (std::size_t k = 0; k < pictures.size() && k < medals.size(); ++k) {
    if (manager) pictures[k]->SetManager(manager.get());
    pictures[k]->Show(medals[k]);
  }
}

void TournamentsFinishedWithAwards::SendOnBoardingStep(int stepNumber, int fromPage) {
  if (!IsSettingsValid() || stepNumber == fromPage) return;
  // The step sent is the page being left: turning from 1 to 2 sends `continue_` with 1, turning
  // from 2 to 1 sends `back` with 2.
  Analytics::TournamentScreenActionWithStep(
      Settings()->Tournament->Name(), kScreen,
      fromPage < stepNumber ? Analytics::CloseAction::continue_ : Analytics::CloseAction::back, fromPage);
}

void TournamentsFinishedWithAwards::ClosePopUp() {
  if (IsSettingsValid())
    Analytics::TournamentScreenAction(Settings()->Tournament->Name(), kScreen, Analytics::CloseAction::collect);
  SlidedPopUpVc::ClosePopUp();
}

void TournamentsFinishedWithAwards::RequestButtonSound() {
  RequestClickSound(Settings() ? Settings()->Services : nullptr);
}

void TournamentsFinishedWithAwards::AfterHide() {
  for (const auto& picture : GetNode().GetComponentsInChildren<awards::AwardPictureView>()) picture->Hide();
  // Copied before the base's `AfterHide`, since the settings are dropped when the pop-up hides.
  base::Action onClose = Settings() ? Settings()->OnClose : base::Action();
  const TournamentsServicesPtr services = Settings() ? Settings()->Services : nullptr;
  SlidedPopUpVc::AfterHide();
  // The services run the routine, so it does not depend on the hidden pop-up. If the pop-up is
  // shown again by now, the callback is not run.
  if (onClose && services && !IsShown()) services->StartRoutine(RunNextFrame(std::move(onClose)));
}

}  // namespace tessaly::tournaments
