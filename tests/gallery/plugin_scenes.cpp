/*
 * Shows the plugin overlays one after another by name, takes a picture of each, closes it and
 * checks that it is gone, then ends with a banner at the bottom edge.
 */
#include "desktop/plugins/screens/banner.h"
#include "desktop/plugins/screens/overlay.h"
#include "engine/device/device.h"
#include "gallery/gallery.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::test {
namespace {

GALLERY_SCENE(PresentationTest, plugin_screens) {
  for (const char* name : {"help", "store", "privacy_policy", "privacy_choices", "terms", "interstitial", "rewarded"}) {
    desktop::Overlay::Show(name).EndAfter(1);
    RunSeconds(0.6);
    gallery::Snap(name);
    // The close button sits under "card" where there is one and under "safe" otherwise, as in
    // "help/card/close".
    Tap(FindNode(std::string(name) + "/" + (TryFindNode("card") ? "card" : "safe") + "/close"));
    EXPECT_FALSE(IsShown(name));
  }
  desktop::Banner().Show(engine::Edge::Bottom, static_cast<int>(engine::Device::SafeArea().y));
}

}  // namespace
}  // namespace tessaly::test
