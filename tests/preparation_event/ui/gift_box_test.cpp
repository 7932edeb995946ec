/*
 * Flies a gift box from a panel to the field and checks where it is, how it looks and when the
 * particle burst starts. The fixture builds a small scene from JSON and finds its nodes and
 * components by path. Each test first calls Reset to place the flying copy on the panel's box,
 * then GetSequence to start one of the two flights, and steps time forward to look at points along
 * the way.
 */
#include "preparation_event/ui/scene/gift_box_animation.h"

#include <gtest/gtest.h>

#include "engine/drawing/image.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "preparation_event/register_components.h"
#include "preparation_event/ui/scene/complex_particle_system.h"
#include "support/engine/json_template.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
namespace {

/// A panel's gift box with its flying copy, a field to fly to and the burst.
class GiftBoxFlight : public test::UiTest {
 protected:
  // Runs before SetUp, because the JSON there names these components and they must be registered
  // by then.
  GiftBoxFlight() { RegisterComponents(engine::TypeRegistry::Instance()); }

  void SetUp() override {
    UiTest::SetUp();
    // The names in this text are used again by the paths below and by the animation's "graphics"
    // and clip targets, so renaming a node means changing them together. The flying copy starts
    // inactive, and the box is turned by 5 so that the tests can see the rotation being copied.
    engine::Node& root = test::InstantiateJson(R"({"name": "root", "rect": {"size": [300, 600]}, "children": [
        {"name": "panel", "rect": {"anchor": "bottom", "size": [300, 100]}, "children": [
          {"name": "box", "rect": {"size": [60, 60], "position": [40, 0]}, "rotation": 5}]},
        {"name": "field", "rect": {"size": [100, 100], "position": [0, 150]}},
        {"name": "burst", "components": [{"EventPreparationComplexParticleSystem": {"particleSystems": ["sparks"]}}],
          "children": [{"name": "sparks", "components": [{"ParticleSystem": {"playOnEnable": false,
            "bursts": [{"count": 5}]}}]}]},
        {"name": "flying", "rect": {"size": [60, 60]}, "active": false,
          "components": [{"EventPreparationGiftBoxAnimation": {"rect": ".", "graphics": ["lid", "body"],
            "animation": "."}}, {"ClipPlayer": {"clips": {
              "EventPreparationGiftBox1": {"tracks": [{"target": "lid", "property": "Rotation",
                "keys": [{"at": 0, "value": [0, 0]}, {"at": 0.47, "value": [-12, 0]}]}]},
              "EventPreparationGiftBox2": {"tracks": [{"target": "lid", "property": "Position",
                "keys": [{"at": 0, "value": [0, 0]}, {"at": 0.3, "value": [0, 30]}]}]}}}}],
          "children": [{"name": "body", "components": ["Image"]}, {"name": "lid", "components": ["Image"]}]}]})",
                                               ShowOnBlankWindow("ui/card"));
    box = root.Find("panel/box").Get();
    fieldNode = root.Find("field").Get();
    flying = root.Find("flying")->GetComponent<EventPreparationGiftBoxAnimation>().Get();
    burst = root.Find("burst")->GetComponent<EventPreparationComplexParticleSystem>();
    sparks = root.Find("burst/sparks")->GetComponent<engine::ParticleSystem>().Get();
    lid = root.Find("flying/lid")->GetComponent<engine::Image>().Get();
  }

  // Plain pointers into the scene built by SetUp, valid only while that scene exists.
  engine::Node* box = nullptr;
  engine::Node* fieldNode = nullptr;
  EventPreparationGiftBoxAnimation* flying = nullptr;
  base::Ref<EventPreparationComplexParticleSystem> burst;
  engine::ParticleSystem* sparks = nullptr;
  engine::Image* lid = nullptr;
};

TEST_F(GiftBoxFlight, TheCurrentFlightWindsUpFliesIntoTheFieldAndBurstsThere) {
  flying->Reset(*box);
  engine::Node& node = flying->GetNode();
  // Reset must wake the inactive copy, move it under the box's parent and take over the box's
  // position and rotation.
  EXPECT_TRUE(node.IsActive());
  EXPECT_EQ(node.Parent(), box->Parent());
  EXPECT_NEAR(node.WorldPosition().x, box->WorldPosition().x, 1e-3);
  EXPECT_EQ(node.Rotation(), 5);

  // Read before the field is moved below, so it holds the place that the flight was given at its
  // start.
  const engine::Vec2 target = fieldNode->WorldPosition();
  const engine::Sequence flight = flying->GetSequence(*fieldNode, true, burst);
  EXPECT_NEAR(flight.Length(), 1.5667, 1e-3);
  // Moving the field afterwards does not bend the flight.
  fieldNode->SetAnchoredPosition({50, 50});
  RunSeconds(0.4);
  // At 0.4 s the first clip is close to its end, where the lid reaches -12 at 0.47 s.
  EXPECT_LT(lid->GetNode().Rotation(), -5);
  EXPECT_FALSE(sparks->IsPlaying());
  RunSeconds(1.0);
  // 1.4 s have passed: the box is already over the field, but the flight of 1.5667 s is not over
  // and the burst has not begun.
  EXPECT_NEAR(node.WorldPosition().x, target.x, 1e-3);
  EXPECT_FALSE(sparks->IsPlaying());
  RunSeconds(0.2);
  // At 1.6 s the flight has ended.
  EXPECT_TRUE(sparks->IsPlaying());
  // The burst node was created away from the field, so this shows that it was brought to where the
  // box landed.
  EXPECT_NEAR(sparks->GetNode().WorldPosition().y, node.WorldPosition().y, 1);
  EXPECT_EQ(lid->GetColor().a, 0);

  // The next item's flight starts from an opaque box of scale 1.
  node.SetScale(3);
  flying->Reset(*box);
  EXPECT_EQ(lid->GetColor(), engine::Color::White());
  EXPECT_EQ(node.Scale(), (engine::Vec2{1, 1}));
}

TEST_F(GiftBoxFlight, TheOlderFlightBouncesToTheFieldInItsOwnTimeAndBursts) {
  flying->Reset(*box);
  const engine::Vec2 target = fieldNode->WorldPosition();
  const engine::Sequence flight = flying->GetSequence(*fieldNode, false, burst);
  // About 1.542 s, slightly shorter than the other flight.
  EXPECT_NEAR(flight.Length(), 0.91 / 0.59, 1e-3);
  RunSeconds(0.5);
  // This flight is over the field after only 0.5 s and spends the remaining second there, so
  // arriving must not set off the burst.
  EXPECT_NEAR(flying->GetNode().WorldPosition().x, target.x, 1e-3);
  EXPECT_FALSE(sparks->IsPlaying());
  RunSeconds(1.1);
  // 1.6 s in total, just past the end.
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_EQ(lid->GetColor().a, 0);
  // The older flight leaves the box enlarged and turned from 5 to 0, which is why a Reset is
  // needed before the next one.
  EXPECT_NEAR(flying->GetNode().Scale().x, 3.34, 1e-3);
  EXPECT_EQ(flying->GetNode().Rotation(), 0);
}

}  // namespace
}  // namespace tessaly::preparation_event
