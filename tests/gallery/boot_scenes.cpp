/*
 * Launches the app and stops either within the first second or after the tutorial's hand has been
 * shown.
 */
#include "gallery/gallery.h"
#include "support/app/app_test.h"

namespace tessaly::test {
namespace {

GALLERY_SCENE(AppTest, app_splash) {
  Launch();
  RunSeconds(0.58);
}

GALLERY_SCENE(AppTest, app_first_launch) {
  Launch();
  gallery::SnapStrip(*this, 16, 0.125);
  RunUntil([] { return IsShown("tutorial_hand"); }, 20);
  RunSeconds(1);
}

}  // namespace

}  // namespace tessaly::test
