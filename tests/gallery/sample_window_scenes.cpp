/*
 * Walks through the sample windows by tapping their buttons, with a wait after each tap for the
 * window to respond. Most scenes start from the home window, while the banner is shown on a blank
 * one.
 */
#include "gallery/gallery.h"
#include "support/ui/showcase_test.h"

namespace tessaly::test {
namespace {

GALLERY_SCENE(ShowcaseTest, sample_slides) {
  OpenFromHome("tour");
  gallery::Snap("first");
  Tap(FindNode("panel/button"));
  RunSeconds(0.5);
  Tap(FindNode("panel/button"));
  // Shorter than the 0.5 s after the first tap, so the scene ends soon after the second.
  RunSeconds(0.1);
}

GALLERY_SCENE(ShowcaseTest, sample_me) {
  OpenFromHome("me");
  gallery::Snap("list");
  TapMeButton("profile");
  RunSeconds(0.5);
  Tap(FindNode("profile/sync"));
  RunSeconds(0.5);
}

GALLERY_SCENE(ShowcaseTest, sample_me_settings) {
  OpenFromHome("me");
  TapMeButton("settings");
  RunSeconds(0.5);
  Tap(FindNode("settings/toggle"));
  RunSeconds(0.5);
}

GALLERY_SCENE(ShowcaseTest, sample_banner) {
  ShowOnBlankWindow("showcase/samples/banner");
  RunFrames(2);
  Tap(FindNode("buttons/active"));
  gallery::SnapStrip(*this, 8, 0.1);
  RunSeconds(0.5);
}

GALLERY_SCENE(ShowcaseTest, sample_week) {
  Home();
  Tap(FindNode("column/week"));
  gallery::SnapStrip(*this, 8, 0.04);
  RunSeconds(1);
}

}  // namespace
}  // namespace tessaly::test
