/*
 * Pictures the engine's showcase: the fixture's constructor loads the scene, and each body then
 * moves time and input on before the closing picture.
 */
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "gallery/gallery.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"

namespace tessaly::test {
namespace {

class ShowcaseScreen : public EngineTest {
 protected:
  ShowcaseScreen() {
    engine::Resources::Mount();
    engine::Resources::Mount(engine::Resources::kShowcaseBundle);
    engine::System<engine::Scenes>().Load("Showcase");
    RunFrames(2);
  }
};

GALLERY_SCENE(ShowcaseScreen, engine_range) {
  RunSeconds(1.5);
}

GALLERY_SCENE(ShowcaseScreen, engine_range_in_use) {
  Tap(FindNode("controls/input"));
  Type("Mosaic");
  DragBy(FindNode("scrolling/list"), {0, 120});
  // Six frames 0.1 s apart span 0.5 s, as the first is taken at once, and fill exactly one row.
  gallery::SnapStrip(*this, 6, 0.1);
  Tap(FindNode("controls/dropdown"));
  RunSeconds(0.5);
}

GALLERY_SCENE(ShowcaseScreen, engine_effects) {
  engine::System<engine::Scenes>().Load("Effects");
  RunSeconds(1.9);
}

}  // namespace
}  // namespace tessaly::test
