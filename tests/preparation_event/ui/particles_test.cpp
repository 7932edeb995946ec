/*
 * Checks the particle effects of the scene: their sorting, their adaptation to the camera, and how
 * they are handed to trails and items. The fixture generates seven effects of three systems each,
 * hangs them under the scene field in one container and initialises it. The tests then ask the
 * container for effects and read one number from each system through Values. The container has
 * separate getters for the old and the new style, and several expectations rest on how the two
 * differ.
 */
#include <gtest/gtest.h>

#include "engine/drawing/material.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "preparation_event/ui/scene/complex_particle_system.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/particle_systems_container.h"
#include "support/engine/json_template.h"
#include "support/preparation_event/preparation_scene_test.h"

namespace tessaly::preparation_event {
namespace {

using Effect = EventPreparationParticleSystemsContainer::Effect;

/// The festival square with the seven effects, each of particle systems that do not play by themselves.
class PreparationParticles : public test::PreparationSceneTest {
 protected:
  void SetUp() override {
    PreparationSceneTest::SetUp();
    BuildScene(engine::Vec2{360, 780});
    std::string effects;
    // These names become node names and must match the references in the container's JSON further
    // down.
    for (const char* name : {"gift", "newGift", "item", "newItem", "trail", "lighting", "newLighting"}) {
      // A comma goes before each effect but the first, which keeps the joined text a valid JSON
      // array. The sorting orders 3, 5, 4 do not follow the order of the systems, so a renumbering
      // by position would be noticed. Only system a has a rate over distance.
      effects += std::string(effects.empty() ? "" : ",") + R"({"name": ")" + name + R"(",
          "components": [{"EventPreparationComplexParticleSystem": {"particleSystems": ["a", "b", "c"]}}],
          "children": [
            {"name": "a", "components": [{"ParticleSystem": {"playOnEnable": false, "sortingOrder": 3,
              "rateOverDistance": 8}}]},
            {"name": "b", "components": [{"ParticleSystem": {"playOnEnable": false, "sortingOrder": 5}}]},
            {"name": "c", "components": [{"ParticleSystem": {"playOnEnable": false, "sortingOrder": 4}}]}]})";
    }
    engine::Node& node = test::InstantiateJson(R"({"name": "particles", "components": [
        {"EventPreparationParticleSystemsContainer": {"giftBoxParticleSystem": "gift",
          "newGiftBoxParticleSystem": "newGift", "itemParticleSystem": "item", "newItemParticleSystem": "newItem",
          "trailParticleSystem": "trail", "lightingParticleSystem": "lighting",
          "newLightingParticleSystem": "newLighting"}}], "children": [)" +
                                                   effects + "]}",
                                               sceneField->GetNode());
    particles = node.GetComponent<EventPreparationParticleSystemsContainer>().Get();
    particles->Init(10);
  }

  // Gives one number for each system in the order a, b, c. The effect must not be empty, as it is
  // dereferenced without a check.
  static std::vector<float> Values(const Effect& effect, float (*read)(const engine::ParticleSystem&)) {
    std::vector<float> values;
    for (const auto& system : effect->ParticleSystems()) values.push_back(read(*system));
    return values;
  }
  static float Order(const engine::ParticleSystem& system) { return static_cast<float>(system.SortingOrder()); }
  // Reads x alone, so a scale that differs between the axes would go unnoticed.
  static float Scale(const engine::ParticleSystem& system) { return system.GetNode().Scale().x; }
  static float Distance(const engine::ParticleSystem& system) { return system.Settings().rateOverDistance; }

  EventPreparationParticleSystemsContainer* particles = nullptr;
};

TEST_F(PreparationParticles, EffectsAreAdditiveAndKeepTheirSystemsOrderedAmongThemselves) {
  const Effect gift = particles->GetNewGiftBoxParticleSystem();
  for (const auto& system : gift->ParticleSystems()) EXPECT_TRUE(system->GetMaterial()->GetShader().isAdditive);
  // The lowest order moves to the given number and the others keep their distance from it: 3, 5, 4
  // lie 0, 2, 1 above the lowest, which gives 10, 12, 11. The next call starts from those and
  // still gives -2, 0, -1, so repeated calls do not add up.
  gift->SetSortingOrder(10);
  EXPECT_EQ(Values(gift, Order), (std::vector<float>{10, 12, 11}));
  gift->SetSortingOrder(-2);
  EXPECT_EQ(Values(gift, Order), (std::vector<float>{-2, 0, -1}));

  // The override leaves the current style's gift box and lighting as they were made.
  particles->ConfigureSortingOrder(40);
  // Here the offsets 0, 2, 1 sit on 40, while the new lighting keeps its authored 3, 5, 4.
  EXPECT_EQ(Values(particles->GetOldGiftBoxParticleSystem(), Order), (std::vector<float>{40, 42, 41}));
  EXPECT_EQ(Values(particles->GetNewLightingParticleSystems(), Order), (std::vector<float>{3, 5, 4}));
}

TEST_F(PreparationParticles, AdaptsToTheCameraAndCopiesTrailsOnlyWhenThePoolIsShort) {
  // A camera twice the authored half-height doubles the effects and halves the trails' rate over distance.
  EXPECT_EQ(Values(particles->GetOldLightingParticleSystems(), Scale), (std::vector<float>{2, 2, 2}));
  // The scene has a single trail, so asking for three makes two copies.
  const std::vector<Effect> trails = particles->GetTrailsParticleSystems(3);
  ASSERT_EQ(trails.size(), 3u);
  // System a goes from 8 to 4; b and c have no rate to halve. The second trail carries 2, half of
  // the first one's rate, while the third has the same scale of 2 as an effect that was not
  // copied.
  EXPECT_EQ(Values(trails[0], Distance), (std::vector<float>{4, 0, 0}));
  EXPECT_EQ(Values(trails[1], Distance), (std::vector<float>{2, 0, 0}));
  EXPECT_EQ(Values(trails[2], Scale), (std::vector<float>{2, 2, 2}));
  // Counted after the pool has grown to three. A request for two must hand out the first two again
  // and add no node.
  const int children = particles->GetNode().ChildCount();
  EXPECT_EQ(particles->GetTrailsParticleSystems(2), (std::vector<Effect>{trails[0], trails[1]}));
  EXPECT_EQ(particles->GetNode().ChildCount(), children);
}

TEST_F(PreparationParticles, ItemEffectsEmitFromTheirItemsOutlinesAndSkipLightingsAndMissingSprites) {
  auto glow = std::make_shared<EventPreparationItemSettings>("glow", engine::Vec2{}, 0, AnimationType::Lighting);
  auto lost = std::make_shared<EventPreparationItemSettings>("lost", engine::Vec2{10, 20});
  // A copy of the list, so the added items do not reach the field's shared settings.
  ItemSettingsList items = *field->ItemsSettings()->Items();
  items.push_back(glow);
  items.push_back(lost);
  container->Configure(items, {}, {}, Ids{{"glow", "crates", "lost", "stage"}});
  const auto shown = container->GetItems(Ids{{"glow", "crates", "lost", "stage"}});

  // The result has one slot for each item passed in, in the same order, and a skipped item leaves
  // its slot empty: glow is a lighting and lost has no sprite. Callers have to check a slot before
  // using it.
  const std::vector<Effect> current = particles->GetNewItemsParticleSystems(shown);
  ASSERT_EQ(current.size(), 4u);
  EXPECT_FALSE(current[0]);
  EXPECT_FALSE(current[2]);
  ASSERT_TRUE(current[1]);
  // The crates are 180 x 150 pixels.
  EXPECT_FLOAT_EQ(current[1]->ParticleSystems()[0]->Settings().rateOverTime, 180 * 150 * 0.0005f);
  // The item's own sprite is the emitter's shape, and its area sets the rate checked above: 27000
  // pixels x 0.0005 = 13.5.
  EXPECT_EQ(current[1]->ParticleSystems()[0]->Settings().shape, engine::EmitterShape::Sprite);
  EXPECT_EQ(current[1]->ParticleSystems()[0]->Settings().shapeSprite,
            container->GetItem("crates")->Image().GetSprite());
  // The effect is hung under its item's node, so it moves along with the item.
  EXPECT_EQ(current[1]->GetNode().Parent(), &container->GetItem("crates")->GetNode());
  EXPECT_EQ(current[3]->GetNode().Parent(), &container->GetItem("stage")->GetNode());

  // The old style drops skipped items instead of leaving empty slots, so its indices do not line
  // up with the items passed in.
  const std::vector<Effect> old = particles->GetOldItemsParticleSystems(shown);
  EXPECT_EQ(old.size(), 2u);
}

}  // namespace
}  // namespace tessaly::preparation_event
