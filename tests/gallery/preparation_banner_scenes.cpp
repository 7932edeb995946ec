#include "gallery/gallery.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/records/event_balance.h"
#include "support/app/preparation_journey.h"
#include "support/engine/pointer.h"

namespace tessaly::test {

// The festival square's banner in the menu's carousel, counting down to the event's end.
GALLERY_SCENE(PreparationJourney, preparation_banner) {
  BootToMenu();
  AwaitBanner();
  BringBannerIntoView();
  RunSeconds(1);
}

// An event level won: the bar has grown by one level towards the gift.
GALLERY_SCENE(PreparationJourney, preparation_widget) {
  BootToMenu();
  AwaitBanner();
  Event()->SetCurrentLevel(1, 0);
  WinEventLevel();
  RunSeconds(1.5);
}

// The last level of a reward won: the gift has flown to the button, whose dot tells of the reward, and the bar starts
// over for the next one.
GALLERY_SCENE(PreparationJourney, preparation_widget_gift) {
  BootToMenu();
  AwaitBanner();
  Event()->SetCurrentLevel(Event()->SegmentBalance()->RewardsInfo->front().LevelIndexTo, 0);
  WinEventLevel();
  RunSeconds(2.5);
}

// Back on the win screen from the festival square, where the gift was opened: the bar stands where the gift left it.
GALLERY_SCENE(PreparationJourney, preparation_widget_back) {
  BootToMenu();
  AwaitBanner();
  Event()->SetCurrentLevel(Event()->SegmentBalance()->RewardsInfo->front().LevelIndexTo, 0);
  WinEventLevel();
  RunSeconds(2.5);
  Tap(FindNode("widgets/button"));
  RunUntil([] { return IsTutorialLive() || IsScreenLive(); });
  if (IsTutorialLive()) CloseTutorial();
  FinishPresentation();
  Windows().Back();
  AwaitScreen("win_screen");
  RunSeconds(2.5);
}

// An ordinary level won: the event's advertisement below the result.
GALLERY_SCENE(PreparationJourney, preparation_promo_widget) {
  BootToMenu();
  AwaitBanner();
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(1.5);
}

}  // namespace tessaly::test
