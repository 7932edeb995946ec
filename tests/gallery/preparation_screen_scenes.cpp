#include "events/ui/common_finish_popup_vc.h"
#include "gallery/gallery.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/controller/sub_controller_ui.h"
#include "preparation_event/data/event_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "support/app/preparation_journey.h"

namespace tessaly::test {

// The first opening: the tutorial over the bare square.
GALLERY_SCENE(PreparationJourney, prep_screen_tutorial) {
  BootWithBalance();
  Controller().Ui().TryOpenEventScreenFromBanner(events::PackageCallbackReason::Success, Event()->EventId());
  RunUntil([] { return IsTutorialLive(); });
  RunSeconds(0.5);
}

// The tutorial's last page, whose clock reads the same way round in every language.
GALLERY_SCENE(PreparationJourney, prep_screen_tutorial_time) {
  BootWithBalance();
  OpenScreen();
  const auto resources = Event()->Packages().GetResourcesData();
  Controller().Ui().OpenTutorialPopup(
      *Event(), resources->TutorialPages().value_or(preparation_event::SubControllerUi::TutorialPages{}), 2, {});
  RunUntil([] { return IsTutorialLive(); });
  RunSeconds(0.5);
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

// The finished festival, after its last gift, under the finish popup with the award.
GALLERY_SCENE(PreparationJourney, prep_finish_popup) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(Event()->SegmentBalance()->LevelsCount());
  OpenScreenAgain();
  FinishPresentation();
  RunSeconds(1);
}

// The finished festival once the popup is closed: Main in place of Play and no strip.
GALLERY_SCENE(PreparationJourney, prep_screen_finished) {
  BootWithBalance();
  OpenScreen();
  LeaveScreen();
  WinLevels(Event()->SegmentBalance()->LevelsCount());
  OpenScreenAgain();
  FinishPresentation();
  RunSeconds(1);
  Windows().Back();
  RunUntil([] { return IsScreenLive(); });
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
