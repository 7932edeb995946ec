#include "base/format.h"
#include "events/ui/common_finish_popup_vc.h"
#include "gallery/gallery.h"
#include "game/saving/match_profile_manager.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"
#include "preparation_event/view/event_preparation_screen_view.h"
#include "support/app/preparation_journey.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_player.h"

namespace tessaly::test {

// The first opening: the tutorial over the bare square.
GALLERY_SCENE(PreparationJourney, prep_screen_tutorial) {
  BootWithBalance();
  Controller().Ui().TryOpenEventScreenFromBanner(events::PackageCallbackReason::Success, Event()->EventId());
  RunUntil([] { return IsTutorialLive(); });
  RunSeconds(0.5);
}

namespace {

void ShowTutorialPage(PreparationJourney& journey, int page) {
  journey.BootWithBalance();
  journey.OpenScreen();
  const auto resources = PreparationJourney::Event()->Packages().GetResourcesData();
  PreparationJourney::Controller().Ui().OpenTutorialPopup(
      *PreparationJourney::Event(),
      resources->TutorialPages().value_or(preparation_event::SubControllerUi::TutorialPages{}), page, {});
  journey.RunUntil([] { return PreparationJourney::IsTutorialLive(); });
  journey.RunSeconds(0.5);
}

}  // namespace

// The tutorial's second page: a won match's tile sends its sparks to the gift it reaches.
GALLERY_SCENE(PreparationJourney, prep_screen_tutorial_play) {
  ShowTutorialPage(*this, 1);
}

// The tutorial's last page, whose clock reads the same way round in every language.
GALLERY_SCENE(PreparationJourney, prep_screen_tutorial_time) {
  ShowTutorialPage(*this, 2);
}

// The bare square at the first level, the hand pointing at Play.
GALLERY_SCENE(PreparationJourney, prep_screen_empty) {
  BootWithBalance();
  OpenScreen();
  RunSeconds(2.5);
}

// A gift on its way from the strip into the square.
GALLERY_SCENE(PreparationJourney, prep_screen_gift) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(RewardLevel(1) + 1);
  OpenScreenAgain();
  RunSeconds(1.4);
}

// The presentation of a gift over time: it opens, its sparks fly, and the decoration arrives in the square.
GALLERY_SCENE(PreparationJourney, prep_screen_presentation) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(RewardLevel(1) + 1);
  OpenScreenAgain();
  gallery::SnapStrip(*this, 12, 0.25);
  RunSeconds(1);
}

// A player's run from a fresh square to its first gift: each level is started by the square's Play and won on the
// board, and each win screen counts one level more of the strip ("_win1", "_win2", and "_gift" with its new gift). Its
// widget's button opens the square, which presents the gift ("_presentation", a frame every 0.25 s) and stands
// decorated.
GALLERY_SCENE(PreparationJourney, prep_run_first_gift) {
  BootWithBalance();
  OpenScreen();
  const int gift = RewardLevel(0);
  for (int win = 1; win <= gift + 1; ++win) {
    RunUntil([] { return IsScreenLive() && Screen()->View().ActionButton().Interactable(); }, 30);
    Service<game::MatchProfileManager>().UpdateGameMode(game::GameMode::EventsCoreBase);
    StageLastMove(game_screen::WinStatus::Win);
    Tap(Screen()->View().ActionButton().GetNode());
    AwaitScreen("game_screen", 20);
    WaitForPlayerTurn();
    PlayWord(kLastWord);
    RunUntil([] { return !ActiveScreen().empty() && ActiveScreen() != "game_screen"; }, 20);
    // The rating prompt may come first, as it does after a few wins.
    for (int popup = 0; popup < 4 && ActiveScreen() != "win_screen"; ++popup) {
      Windows().Back();
      RunSeconds(1);
    }
    RunSeconds(2.5);
    if (win <= gift) {
      gallery::Snap(base::Format("win{0}", win));
      Tap(FindNode("widgets/button"));
      RunUntil([] { return IsScreenLive(); }, 20);
    }
  }
  gallery::Snap("gift");
  Tap(FindNode("widgets/button"));
  RunUntil([] { return IsScreenLive(); }, 20);
  gallery::SnapStrip(*this, 12, 0.25, "presentation");
  FinishPresentation();
  RunSeconds(1);
}

// The win of the square's last level: the win screen names no next level, since none is left.
GALLERY_SCENE(PreparationJourney, prep_win_last_level) {
  BootWithBalance();
  WinTheLastLevel();
  RunSeconds(2.5);
}

// Halfway: the stage, the stalls and the lanterns up, the strip at the next gift.
GALLERY_SCENE(PreparationJourney, prep_screen_half) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(RewardLevel(2) + 1);
  OpenScreenAgain();
  FinishPresentation();
  RunSeconds(1);
}

// The last level won: the square keeps its own name while the last gift waits in the strip and is presented, and is
// named finished as the finish popup comes (a frame every 0.75 s).
GALLERY_SCENE(PreparationJourney, prep_screen_last_gift) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  const int beforeTheLast = RewardLevel(static_cast<int>(Event()->SegmentBalance()->RewardsInfo->size()) - 2) + 1;
  WinLevels(beforeTheLast);
  OpenScreenAgain();
  FinishPresentation();
  LeaveScreen();
  WinLevels(Event()->SegmentBalance()->LevelsCount() - beforeTheLast);
  OpenScreenAgain();
  gallery::SnapStrip(*this, 6, 0.75);
}

// The finished festival, after its last gift, under the finish popup with the award.
GALLERY_SCENE(PreparationJourney, prep_finish_popup) {
  PresentTheLastGift();
  RunSeconds(1);
}

// The finished festival once the popup is closed: Main in place of Play and no strip.
GALLERY_SCENE(PreparationJourney, prep_screen_finished) {
  OpenFinishedSquare();
  RunSeconds(1);
}

// Past the finish of a half-decorated square: the menu offers the time-is-up popup.
GALLERY_SCENE(PreparationJourney, prep_lose_popup) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(RewardLevel(2) + 1);
  Skip(static_cast<double>(Event()->EventData().FinishTime() - Event()->Services().now()) + 60);
  RunUntil([] { return Windows().IsOpened<events::CommonFinishPopupVc>(); }, 30);
  RunSeconds(1);
}

}  // namespace tessaly::test
