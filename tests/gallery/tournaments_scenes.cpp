#include "gallery/gallery.h"
#include "support/app/journey_test.h"

namespace tessaly::test {

// From a fresh data folder the menu's carousel shows the current tournament of the loopback backend.
GALLERY_SCENE(JourneyTest, tournaments_banner) {
  BootToMenu(12);
  RunSeconds(3);
}

// A tap on the banner of a tournament that the player has not qualified for.
GALLERY_SCENE(JourneyTest, tournaments_calibration) {
  BootToMenu(12);
  RunSeconds(3);
  TapAndAwait("tournaments/card", "tournaments_calibration");
  RunSeconds(1);
}

}  // namespace tessaly::test
