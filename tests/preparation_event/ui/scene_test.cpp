/*
 * Checks the scene that shows the opened items on a background: where items stand and in what
 * order, which of them a lighting tints, and how items and lightings animate in and out. The tests
 * configure the container with ids and read back nodes, colours and materials, running the clock
 * for tweens. A null material means an item is plain, and items under a lighting share the
 * container's one material. A second fixture checks the layout on a tablet in both orientations.
 */
#include <gtest/gtest.h>

#include "engine/drawing/color_grade.h"
#include "engine/scene/node.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/settings/items_settings.h"
#include "preparation_event/ui/scene/effects_helper.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "preparation_event/ui/scene/event_preparation_items_container.h"
#include "preparation_event/ui/scene/item_animations.h"
#include "support/preparation_event/preparation_scene_test.h"

namespace tessaly::preparation_event {
namespace {

using Ids = EventPreparationItemsContainer::Ids;

/// The scene of a phone screen with the background's aspect.
class PreparationScene : public test::PreparationSceneTest {
 protected:
  void SetUp() override {
    PreparationSceneTest::SetUp();
    BuildScene(engine::Vec2{360, 780});
  }
};

TEST_F(PreparationScene, PlacesTheOpenItemsOnTheBackgroundsPixelsInTheirDrawingOrder) {
  // The unknown id is passed over without an error, and the drawing order comes from the settings:
  // the crates are named first here but come second.
  Configure(Ids{{"crates", "scaffold", "no_such_item"}});
  // The 360 x 780 area has the background's aspect: half a scene unit for each of its pixels.
  EXPECT_FLOAT_EQ(sceneField->BgScaleFactor(), 0.5f);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"scaffold", "crates"}));
  const engine::Node& crates = container->GetItem("crates")->GetNode();
  EXPECT_EQ(crates.AnchoredPosition(), (engine::Vec2{260, 160}));
  // The crates' picture is 180 x 150 pixels, which is 90 x 75 at the scale of 0.5.
  EXPECT_EQ(crates.Size(), (engine::Vec2{90, 75}));
  EXPECT_EQ(container->GetItem("crates")->Image().GetNode().Size(), (engine::Vec2{90, 75}));
  EXPECT_LT(container->GetItem("scaffold")->GetNode().SiblingIndex(), crates.SiblingIndex());

  // Showing again reuses the item; a new configuration hides what it does not name.
  container->ShowItem("crates")->Image().SetColor({1, 0, 0, 0.5f});
  // ShowItem resets the colour, so a tint or a half-finished fade does not survive into the next
  // showing.
  EXPECT_EQ(container->ShowItem("crates")->Image().GetColor(), engine::Color::White());
  // An id given twice shows one item.
  Configure(Ids{{"stage", "stage"}});
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"stage"}));
  // Hidden items stay in the list for reuse: scaffold, crates and stage make three, though only
  // the stage shows.
  EXPECT_EQ(container->Items().size(), 3u);
}

TEST_F(PreparationScene, TintsOnlyTheItemsBelowTheTopLightingAndTheField) {
  Configure(Ids{{"bunting", "stall_bread", "stall_sweets", "evening", "warm_light"}});
  ASSERT_TRUE(container->GetCurrentLighting());
  // The top lighting is decided by the order in the settings, where evening is last, and not by
  // the order of the ids.
  EXPECT_EQ(container->GetCurrentLighting()->Id(), "evening");
  // A reference to the container's own handle, so it follows if the container changes its
  // material.
  const base::Ref<engine::Material>& lit = container->CurrentLightingMaterial();
  EXPECT_EQ(container->GetItem("bunting")->Material(), lit);
  EXPECT_EQ(container->GetItem("stall_bread")->Material(), lit);
  // This stall is drawn above the lighting and so stays plain.
  EXPECT_EQ(container->GetItem("stall_sweets")->Material(), nullptr);
  EXPECT_EQ(lit->GetShader().name, engine::Shader::kMultiplyThenOverlay);
  EXPECT_EQ(lit->GetColor(engine::ColorGrade::kMultiplyColor), field->ItemsSettings()->Lighting()->back()->Color());
  EXPECT_EQ(lit->GetColor(engine::ColorGrade::kOverlayColor), EventPreparationEffectsHelper::kClearGray);

  // A new item takes the lighting too; with the last lighting off, everything is plain at once.
  EXPECT_EQ(container->ShowItem("tree")->Material(), lit);
  // Without evening, warm_light becomes the top one. The bread stall lies between the two, under
  // evening but over warm_light, so it turns plain, while the bunting lies under both and stays
  // tinted.
  container->HideLighting(Ids{{"evening"}});
  EXPECT_EQ(container->GetCurrentLighting()->Id(), "warm_light");
  EXPECT_EQ(container->GetItem("stall_bread")->Material(), nullptr);
  EXPECT_EQ(container->GetItem("bunting")->Material(), lit);
  container->HideLighting(Ids{{"warm_light"}});
  EXPECT_EQ(container->GetItem("bunting")->Material(), nullptr);
}

TEST_F(PreparationScene, ALightingTweenAddsOnlyNewLightingsAndEndsWithTheLitItemsOnTheSharedMaterial) {
  Configure(Ids{{"bunting", "stall_sweets", "evening"}});
  // With nothing new to light there is no tween, so the result has to be tested before use.
  EXPECT_FALSE(container->GetShowLightingTween(Ids{{"no_such_light"}}, false));
  // Evening is already on, so only warm_light is added and the count is 2, not 3.
  const std::optional<engine::Tween> again = container->GetShowLightingTween(Ids{{"evening", "warm_light"}}, false);
  ASSERT_TRUE(again);
  EXPECT_EQ(container->CurrentLighting().size(), 2u);
  RunSeconds(1);
  EXPECT_EQ(container->GetItem("bunting")->Material(), container->CurrentLightingMaterial());
  EXPECT_EQ(container->GetItem("stall_sweets")->Material(), nullptr);

  // The last one off: plain only after the delay and the fade.
  container->HideLighting(Ids{{"warm_light"}});
  // Warm_light was taken off just above without a tween, which makes evening the last lighting and
  // this the fade to plain.
  const std::optional<engine::Tween> off = container->GetHideLightingTween(Ids{{"evening"}}, false);
  ASSERT_TRUE(off);
  EXPECT_FLOAT_EQ(off->Length(), 1.5f);
  // 0.9 s is inside the 1.5 s of the tween, so the shared material is still on; 0.8 s more makes
  // 1.7 s, past its end.
  RunSeconds(0.9);
  EXPECT_EQ(container->GetItem("bunting")->Material(), container->CurrentLightingMaterial());
  RunSeconds(0.8);
  EXPECT_EQ(container->GetItem("bunting")->Material(), nullptr);
}

TEST_F(PreparationScene, AnItemWithoutItsSpriteKeepsItsOwnSizeAndStillAnimates) {
  auto lost = std::make_shared<EventPreparationItemSettings>("lost", engine::Vec2{10, 20});
  Configure(Ids{});
  // Bypasses the fixture's helper to give the container a list with just the item that has no
  // sprite.
  container->Configure({lost}, {}, {}, Ids{{"lost"}});
  const base::Ref<EventPreparationItem> item = container->GetItem("lost");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetNode().Size(), (engine::Vec2{0, 0}));
  // With a size of 0 x 0 there is nothing to take a ratio of, so both scales stay at 1.
  EXPECT_EQ(item->GetScalesForAnimations(), (std::pair<engine::Vec2, engine::Vec2>{{1, 1}, {1, 1}}));
  ASSERT_TRUE(item->Animation());
  item->Animation()->GetHideTween(0, nullptr);
  RunSeconds(1.5);
  EXPECT_EQ(item->Image().GetColor().a, 0);
}

TEST_F(PreparationScene, AnObjectsShowTweenPopsWithAHighlightAndGivesBackTheMaterialItHad) {
  Configure(Ids{{"stage"}});
  EventPreparationItem& stage = *container->GetItem("stage");
  const auto [grow, shrink] = stage.GetScalesForAnimations();
  // About 1.043 and 0.984, a little over and a little under the resting scale of 1.
  EXPECT_FLOAT_EQ(grow.x, 1 + 8 / 185.0f);
  EXPECT_FLOAT_EQ(shrink.x, 1 - 3 / 185.0f);

  const base::Ref<engine::Material> highlight = engine::CreateAsset<engine::Material>();
  int effects = 0;
  const engine::Tween show = stage.Animation()->GetShowTween(
      highlight, engine::Shader::Find(engine::Shader::kMultiplyThenOverlay), 0.5f, [&] { ++effects; });
  // The 0.5 s passed in is a delay before the animation's own 4/3 s, about 1.833 s together. The
  // checks at 0.6 s fall just after the delay, and those at 1.9 s just after the end.
  EXPECT_NEAR(show.Length(), 0.5f + 4 / 3.0f, 1e-4);
  RunSeconds(0.6);
  ASSERT_TRUE(stage.Material());
  // The item wears a material of its own and not the one passed in, so animating it leaves the
  // caller's highlight alone.
  EXPECT_NE(stage.Material(), highlight);
  EXPECT_EQ(stage.Material()->GetShader().name, engine::Shader::kMultiplyThenOverlay);
  EXPECT_GT(stage.Image().GetNode().Scale().x, 1);
  RunSeconds(0.6);
  EXPECT_EQ(effects, 1);
  RunSeconds(0.7);
  // The stage had no material before the tween, so null is what it must get back.
  EXPECT_EQ(stage.Material(), nullptr);
  EXPECT_EQ(stage.Image().GetNode().Scale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(stage.Image().GetColor(), engine::Color::White());

  // The older style blinks five times and ends where it should.
  stage.Animation()->GetOldHideTween();
  // The returned tween is dropped and still runs; 2.1 s is enough for all the blinks.
  RunSeconds(2.1);
  EXPECT_EQ(stage.Image().GetColor().a, 0);
  stage.Animation()->GetOldShowTween();
  RunSeconds(2.1);
  EXPECT_EQ(stage.Image().GetColor().a, 1);
}

}  // namespace
}  // namespace tessaly::preparation_event

namespace tessaly::preparation_event {
namespace {

/// The whole screen of a tablet, with the side pictures.
class PreparationTabletScene : public test::PreparationSceneTest {};

TEST_F(PreparationTabletScene, CoversTheScreenWithTheLandscapeAreaAndMeetsTheSidesAtTheCentrePicture) {
  // The screen has to be a tablet's before BuildScene, which without a given size takes the whole
  // screen.
  UseTablet();
  BuildScene(std::nullopt, true);
  // Reads every size afresh on each call, so the same checks serve both orientations.
  const auto expectCovered = [&] {
    const engine::Vec2 area = sceneField->Rect().Size();
    const float scale = sceneField->BgScaleFactor();
    const engine::Vec2 landscape = field->LandscapeSize() * scale;
    // The 0.01 allows for rounding when the landscape picture is exactly as wide as the area.
    EXPECT_GE(landscape.x + 0.01f, area.x) << area.x << " x " << area.y;
    // Upright and on its side, a 4:3 tablet shows the square whole in height, and the sides fill its width.
    EXPECT_NEAR(landscape.y, area.y, 0.01f) << area.x << " x " << area.y;
    const engine::Node& center = sceneField->CenterRect();
    const engine::Node& left = *sceneField->GetNode().Find("left");
    const engine::Node& right = *sceneField->GetNode().Find("right");
    // The centre picture is 720 background pixels wide and the left one 700, so both widths follow
    // the scale.
    EXPECT_NEAR(center.Size().x, 720 * scale, 0.01f);
    EXPECT_NEAR(left.Size().x, 700 * scale, 0.01f);
    EXPECT_GE(center.Size().x + left.Size().x + right.Size().x + 0.01f, area.x);
    // The side pictures' positions lie one centre width apart, so they meet the centre's edges
    // without a gap or an overlap beyond 2 units.
    EXPECT_NEAR(right.AnchoredPosition().x - left.AnchoredPosition().x, center.Size().x, 2.0f);
  };
  expectCovered();
  Rotate(engine::ScreenOrientation::Landscape);
  // The layout is asked for again after the turn, so that the second round checks sizes computed
  // for the new orientation.
  sceneField->ConfigureFieldLayout();
  expectCovered();
}

}  // namespace
}  // namespace tessaly::preparation_event
