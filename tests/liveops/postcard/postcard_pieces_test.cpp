/*
 * Exercises the postcard settings and the small scene pieces of the postcard screen. The first two
 * tests call plain settings objects and need no engine. The tests on PostcardPiecesTest register
 * the live-ops component types, build or create nodes, then advance simulated time or apply a
 * setting, and read the result back from the images and nodes that the components drive. Time adds
 * up within a test, so each check depends on the runs before it.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "engine/drawing/image.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/type_registry.h"
#include "liveops/postcard/live_ops_postcard_animation.h"
#include "liveops/postcard/live_ops_tutorial_postcard_step1.h"
#include "liveops/postcard/postcard_level_view_settings.h"
#include "liveops/postcard/postcard_screen_settings.h"
#include "liveops/register_components.h"
#include "liveops/ui/theme/live_ops_device_depended_layout.h"
#include "support/engine/engine_test.h"
#include "support/engine/json_template.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using ui::ZorScreenOrientation;

TEST(PostcardScreenSettingsTest, TakesTheFirstEntryOfTheDeviceThatHoldsEveryOrientationAskedFor) {
  PostcardScreenSettings settings;
  // Order decides here. Portrait matches all three phone entries and gets 300 from the first.
  // Landscape passes over the portrait entry and gets 314, and the later duplicate with 999 is not
  // reached.
  settings.SetSettings({{.IsTablet = false, .Orientation = ZorScreenOrientation::Portrait, .PostcardSize = 300},
                        {.IsTablet = false, .Orientation = ZorScreenOrientation::Everything, .PostcardSize = 314},
                        {.IsTablet = false, .Orientation = ZorScreenOrientation::Everything, .PostcardSize = 999}});
  const struct {
    bool isTablet;
    ZorScreenOrientation orientation;
    std::optional<std::int32_t> size;
  } cases[] = {
      {false, ZorScreenOrientation::Portrait, 300},
      {false, ZorScreenOrientation::Landscape, 314},
      {false, ZorScreenOrientation::Everything, 314},
      {true, ZorScreenOrientation::Portrait, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto found = settings.GetSettings(c.isTablet, c.orientation);
    // Mapping to an optional size lets the tablet case, which has no entry, compare as nullopt
    // without reading through an empty result.
    EXPECT_EQ(found ? std::optional(found->PostcardSize) : std::nullopt, c.size) << static_cast<int>(c.orientation);
  }
}

TEST(PostcardLevelViewSettingsTest, ASelectedDifficultyWithoutColoursStopsThePack) {
  PostcardLevelViewSettings settings;
  settings.Difficulties = {{.Difficulty = 1, .MainColor = engine::Color::White()}};
  // The list holds difficulty 1 alone, so selecting 0 makes OnLoaded throw. The colour lookups
  // below still answer after that failure.
  settings.SelectedItemDifficult = 0;
  EXPECT_THROW(settings.OnLoaded(), base::FormatError);
  EXPECT_EQ(settings.ColorsOf(1).MainColor, engine::Color::White());
  EXPECT_EQ(settings.ColorsOf(7).MainColor, engine::Color()) << "clear for a difficulty it lacks";
  settings.SelectedItemDifficult = 1;
  EXPECT_NO_THROW(settings.OnLoaded());
}

class PostcardPiecesTest : public EngineTest {
 protected:
  // Runs before each test body, because InstantiateJson finds components by their registered
  // names. The registry is a shared instance, so registering must tolerate being repeated when
  // several tests run in one process.
  PostcardPiecesTest() { liveops::RegisterComponents(engine::TypeRegistry::Instance()); }
};

TEST_F(PostcardPiecesTest, TheStandInPostcardAnimationFadesOnceAndComesBackWhole) {
  engine::Node& node = InstantiateJson(
      R"({"name": "postcard", "components": [{"Image": {}}, {"LiveOpsPostcardAnimationMock": {"postcard": "."}}]})",
      engine::Node::Create("root"));
  auto& picture = *node.GetComponent<engine::Image>();
  auto& animation = *node.GetComponent<LiveOpsPostcardAnimationMock>();

  // Stopping before any start must leave the picture opaque.
  animation.StopAnimation();
  EXPECT_EQ(picture.GetColor().a, 1) << "nothing to stop";
  animation.StartAnimation();
  RunSeconds(0.2);
  // This start arrives 0.2 s into the fade. The check below expects 0.4 s of fading; a restart
  // would leave the picture only 0.2 s in.
  animation.StartAnimation();
  RunSeconds(0.2);
  EXPECT_TRUE(animation.IsPlaying());
  EXPECT_LT(picture.GetColor().a, 0.9f) << "one fade, not restarted by the second start";
  animation.StopAnimation();
  EXPECT_EQ(picture.GetColor().a, 1);
  // Time goes on after the stop to show that no leftover fade writes the alpha again.
  RunSeconds(0.3);
  EXPECT_EQ(picture.GetColor().a, 1);
}

TEST_F(PostcardPiecesTest, TheTutorialHandWalksToThePieceTapsItAndStopsWithItsPage) {
  engine::Node& page = InstantiateJson(R"({"name": "page", "components": [{"LiveOpsTutorialPostcardStep1": {
      "hand": "hand", "cell": "cell", "handPos0": [60, -60], "handPos1": [40, -40], "handPos2": [20, -20],
      "handPos3": [5, -5]}}], "children": [{"name": "hand", "components": [{"Image": {}}]},
      {"name": "cell", "components": [{"Image": {}}]}]})",
                                       engine::Node::Create("root"));
  auto& hand = *page.Find("hand")->GetComponent<engine::Image>();
  auto& cell = *page.Find("cell")->GetComponent<engine::Image>();
  auto& step = *page.GetComponent<LiveOpsTutorialPostcardStep1>();
  // Nothing has started the step by hand: building the page is enough to hide the hand and put it
  // at handPos0.
  EXPECT_EQ(hand.GetColor().a, 0);
  EXPECT_EQ(hand.GetNode().AnchoredPosition(), engine::Vec2(60, -60));

  // Faded in and walked to the piece in 1.9 s; pressed 0.3 s later, when the piece has lit up.
  RunSeconds(1.95);
  EXPECT_LT(engine::Distance(hand.GetNode().AnchoredPosition(), {5, -5}), 0.5f);
  EXPECT_EQ(cell.GetColor().a, 0);
  // Brings the total to 2.25 s, just past the press at 1.9 + 0.3 = 2.2 s.
  RunSeconds(0.3);
  EXPECT_NEAR(hand.GetNode().Scale().x, 0.825f, 0.02f) << "not mirrored outside Arabic";
  EXPECT_EQ(cell.GetColor().a, 1);

  // Hiding the page is the sole signal; the step itself is not told to stop.
  page.SetActive(false);
  EXPECT_FALSE(step.IsAnimating());
}

TEST_F(PostcardPiecesTest, ADeviceSettingSizesItsLayoutElementAndAPositiveSizeItsNode) {
  engine::Node& node = engine::Node::Create("element");
  node.SetSize({50, 50});
  auto& element = node.AddComponent<engine::LayoutElement>();
  // The height of 120 reaches both the element and its node. The width of 0 reaches the element,
  // while the node keeps its 50.
  LiveOpsLayoutElementSetting{.preferredWidth = 0, .preferredHeight = 120}.Apply(element);
  EXPECT_EQ(element.PreferredWidth(), 0);
  EXPECT_EQ(node.Size(), engine::Vec2(50, 120)) << "0 is set, but sizes nothing";
  // The setting names no minimum width, and the element reads -1 for it, which keeps "not set"
  // apart from a real 0.
  EXPECT_EQ(element.MinWidth(), -1);
}

}  // namespace
}  // namespace tessaly::test
