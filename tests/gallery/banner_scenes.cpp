/*
 * Starts a carousel with a few banners; one scene then shows another and snaps the row as it
 * changes.
 */
#include "gallery/gallery.h"
#include "support/banners/carousel_test.h"

namespace tessaly {
namespace {

using test::CarouselTest;

GALLERY_SCENE(CarouselTest, banners_row) {
  StartWith(3);
}

GALLERY_SCENE(CarouselTest, banners_newcomer) {
  StartWith(2);
  AddBanner(1).Show();
  gallery::SnapStrip(*this, 12, 0.15);
  RunSeconds(1);
}

}  // namespace
}  // namespace tessaly
