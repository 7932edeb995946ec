/*
 * Runs the paged tutorial: it tracks the current page, sends analytics for each turn, and gives
 * the pages their texts. Opening resets the page to 1 and keeps the tournament's name, which later
 * events rely on instead of the tournament itself. The pop-up hands the text keys to its pages,
 * and each page picks its own by slide index when it starts.
 */
#include "tournaments/ui/popups/tournaments_tutorial_pop_up.h"
#include "tournaments/ui/click_sound.h"

#include "base/fields.h"
#include "presentation/labels/localized_label_field_v2.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/tournaments_texts.h"

namespace tessaly::tournaments {

namespace {
using Analytics = TournamentsAnalytics;
constexpr auto kScreen = Analytics::PopupType::tr_onboarding;
}  // namespace

bool TournamentsTutorialPopUpVc::IsSettingsValid() const {
  const TournamentsController* root = Settings() && Settings()->Services ? Settings()->Services->Root() : nullptr;
  // The reference is tested before the comparison, so a freed tournament does not match a
  // controller that has no current one.
  return root && Settings()->Tournament && Settings()->Tournament == root->CurrentTournament();
}

void TournamentsTutorialPopUpVc::OnOpen() {
  _step = 1;
  _tournamentName = IsSettingsValid() ? std::optional(Settings()->Tournament->Name()) : std::nullopt;
  if (_tournamentName) Analytics::TournamentScreenWithStep(*_tournamentName, kScreen, Settings()->Placement, 1);
}

void TournamentsTutorialPopUpVc::SendOnBoardingStep(int stepNumber, int fromPage) {
  // Set before the early return, because the back key reads it even when no analytics are sent.
  _step = stepNumber;
  if (!Settings() || !_tournamentName || stepNumber == fromPage) return;
  Analytics::TournamentScreenActionWithStep(
      *_tournamentName, kScreen,
      fromPage < stepNumber ? Analytics::CloseAction::continue_ : Analytics::CloseAction::back, fromPage);
  // A turn sends two events: from page 2 to 3, first `continue_` with 2, the page left, then the
  // screen with 3, the page reached.
  Analytics::TournamentScreenWithStep(*_tournamentName, kScreen, Settings()->Placement, stepNumber);
}

void TournamentsTutorialPopUpVc::OnSubscribe() {
  SlidedPopUpVc::OnSubscribe();
  // Read after the base has subscribed and before it is replaced, so that it holds the handler in
  // force until now. The new handler passes the key on to it from page 2 onwards.
  base::Action turnBack = _manager->OnEscape();
  _manager->SetOnEscape(base::Guard(this, [this, turnBack] {
    if (_step <= 1)
      ClosePopUp();
    else
      base::Invoke(turnBack);
  }));
}

void TournamentsTutorialPopUpVc::ClosePopUp() {
  if (Settings() && _tournamentName) {
    const int pages = Settings()->Pages ? static_cast<int>(Settings()->Pages->Pages.size()) : 0;
    Analytics::TournamentScreenActionWithStep(*_tournamentName, kScreen, Analytics::CloseAction::ok, pages);
  }
  SlidedPopUpVc::ClosePopUp();
}

void TournamentsTutorialPopUpVc::RequestButtonSound() {
  RequestClickSound(Settings() ? Settings()->Services : nullptr);
}

void TournamentsTutorialPopUpVc::ShowLogic(base::Action onComplete) {
  TournamentsSlidedPopUpVcBase::ShowLogic(std::move(onComplete));
  // The pages are placed by now; each takes its text key from the module's settings.
  const TournamentsController* root = Settings() && Settings()->Services ? Settings()->Services->Root() : nullptr;
  if (!root) return;
  // The keys have to reach a page before its `Start` runs, as that is the only place where they
  // are used.
  for (const auto& page : GetNode().GetComponentsInChildren<TutorialSlideTextConfigurator>()) {
    page->SetKeys(root->Settings().TutorialDescKey);
  }
}

void TutorialSlideTextConfigurator::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Optional("textField", _textField);
  fields.Optional("slideIndex", _slideIndex);
}

void TutorialSlideTextConfigurator::Start() {
  if (!_keys || !_textField) return;
  const std::vector<std::string>& keys = *_keys;
  // A page whose index lies outside the keys, or whose key is empty, keeps the text it already
  // has: with 3 keys, index 3 changes nothing.
  if (_slideIndex >= 0 && _slideIndex < static_cast<int>(keys.size()) && !keys[_slideIndex].empty())
    _textField->SetKey(TournamentsTexts::Key(keys[_slideIndex]));
}

}  // namespace tessaly::tournaments
