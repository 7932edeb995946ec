#include "gallery/gallery.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/item_animations.h"
#include "support/preparation_event/preparation_scene_test.h"

namespace tessaly::test {
namespace {

using preparation_event::EventPreparationItem;

/// The festival square over a whole screen, with the tablet's sides on a tablet.
class PreparationSceneGallery : public PreparationSceneTest {
 protected:
  void Show(const std::vector<std::string>& ids) {
    BuildScene(std::nullopt, Windows().IsTablet());
    Configure(ids);
    RunFrames(2);
  }
};

// The first evening: nothing put up but a scaffold where the stage will stand.
GALLERY_SCENE(PreparationSceneGallery, preparation_scene_empty) {
  Show(kStartIds);
}

// After three rewards: lanterns and a lit tree, the stage where the scaffold stood, two stalls and the crates.
GALLERY_SCENE(PreparationSceneGallery, preparation_scene_half) {
  Show(kHalfIds);
}

// The finished festival in the evening light, the crates cleared away.
GALLERY_SCENE(PreparationSceneGallery, preparation_scene_finished) {
  Show(kFinishedIds);
}

// The fourth reward arriving: the lamps pop in with their highlight, and the evening falls.
GALLERY_SCENE(PreparationSceneGallery, preparation_scene_reward) {
  Show(kHalfIds);
  const Ids reward{{"lamp_left", "lamp_right"}};
  float delay = 0;
  for (const auto& item : container->ShowItems(reward)) {
    // As the screen's animation does, the new items wait unseen for their turn.
    item->SetAlpha(0);
    item->Animation()->GetShowTween(engine::CreateAsset<engine::Material>(),
                                    engine::Shader::Find(engine::Shader::kMultiplyThenOverlay), delay, nullptr);
    delay += 0.2f;
  }
  container->FixSortingOrder();
  container->GetShowLightingTween(Ids{{"evening"}}, false);
  gallery::SnapStrip(*this, 6, 0.3);
  RunSeconds(2);
}

}  // namespace
}  // namespace tessaly::test
