/*
 * Starts the rating flow and forces its prompt once the downloads are done.
 */
#include "gallery/gallery.h"
#include "support/prompts/rate_us_test.h"

namespace tessaly {
namespace {

using test::RateUsTest;

GALLERY_SCENE(RateUsTest, rate_us) {
  StartRateUs();
  WaitForDownloads();
  ForcePrompt();
}

}  // namespace
}  // namespace tessaly
