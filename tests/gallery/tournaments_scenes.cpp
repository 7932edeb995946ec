#include "gallery/gallery.h"
#include "support/app/journey_test.h"

namespace tessaly::test {

// From a fresh data folder the menu's carousel shows the current tournament of the loopback backend.
GALLERY_SCENE(JourneyTest, tournaments_banner) {
  BootToMenu(12);
  RunSeconds(3);
}

}  // namespace tessaly::test
