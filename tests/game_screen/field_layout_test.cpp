/*
 * Measures the match screen's layout on phones and tablets, and checks that an idle screen stops
 * drawing. Layout tests set a device profile first, start a match, then select a word or change
 * the surroundings. They compare node rectangles in the space of content/body, so blocks from
 * different parents share one set of coordinates. Checks after a change wait for frames or for the
 * tiles to land, because positions read earlier could belong to a movement still under way.
 */
#include "engine/canvas/bounds.h"
#include "engine/layout/layout_element_component.h"
#include "engine/rendering/painter.h"
#include "game_screen/match/board.h"
#include "game_screen/window/game_window_adaptive_scale.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"

namespace tessaly::test {
namespace {

using namespace game_screen;
using engine::DeviceProfile;

class FieldLayout : public MatchTest {
 public:
  static engine::Rect RectOf(const engine::Node& node) { return engine::BoundsIn(FindNode("content/body"), node); }

  static void ExpectInside(const engine::Rect& inner, const engine::Rect& outer) {
    // A rectangle inside another equals their intersection. If the inner one sticks out by 3
    // units, the intersection is 3 units smaller and the distance of 3 exceeds the 0.5 left for
    // rounding.
    EXPECT_LT(Distance(engine::Intersection(inner, outer).Size(), inner.Size()), 0.5f);
  }

  static void ExpectEverythingToFit() {
    const engine::Node& body = FindNode("content/body");
    for (const auto& block : body.Children()) ExpectInside(RectOf(*block), body.LocalRect());
    for (const auto& cell : CurrentField().Board().Cells()) {
      // A selected tile has left the board for the tray, so it is measured against the tray; the
      // rest must stay within the field.
      ExpectInside(RectOf(cell->GetNode()), RectOf(FindNode(cell->IsSelected() ? "deck/tray" : "board/field")));
    }
  }
};

TEST_F(FieldLayout, TheLargestBoardAndTheLongestWordFitTheNarrowestPhone) {
  engine::Device::SetProfile(DeviceProfile::NarrowPhone());
  StartMatch(Levels::kLarge);
  TapWord("uncopyrightable");
  ExpectEverythingToFit();
}

TEST_F(FieldLayout, FollowsATabletThatTurnsAndABannerThatComes) {
  UseTablet();
  StartMatch(Levels::kLarge);
  const float upright = CurrentField().Board().GetCellWidth();
  TapWord("copyright");
  ExpectEverythingToFit();

  Rotate(engine::ScreenOrientation::Landscape);
  WaitForTilesToLand();
  ExpectEverythingToFit();
  Rotate(engine::ScreenOrientation::Portrait);
  // Turning back must restore the first width, which shows that the size comes from the current
  // space and does not drift with each turn.
  EXPECT_FLOAT_EQ(CurrentField().Board().GetCellWidth(), upright);

  // The banner takes height from the same column, so the cells must give way without another
  // rotation.
  FindComponent<engine::LayoutElement>("body/banner").SetPreferredHeight(200);
  RunSeconds(0.5);
  EXPECT_LT(CurrentField().Board().GetCellWidth(), upright);
  ExpectEverythingToFit();
}

TEST_F(FieldLayout, TheScoresAndTheButtonsStandJustInsideTheField) {
  const auto expectInside = [](std::string_view row, std::string_view first, std::string_view last) {
    const engine::Rect field = RectOf(FindNode("board/field"));
    EXPECT_NEAR(RectOf(FindNode(std::string(row) + "/" + std::string(first))).x, field.x + 8, 0.5f) << first;
    EXPECT_NEAR(RectOf(FindNode(std::string(row) + "/" + std::string(last))).Max().x, field.Max().x - 8, 0.5f) << last;
  };
  UseTablet();
  StartMatch(Levels::kPlain);
  expectInside("scores", "player/back", "opponent/back");
  expectInside("buttons", "hint", "shuffle");
  // Turned, the field is too narrow for the buttons' least width, but not for the scores.
  Rotate(engine::ScreenOrientation::Landscape);
  WaitForTilesToLand();
  expectInside("scores", "player/back", "opponent/back");

  // Where the field fills a tall phone, the controls keep their margin from the window's sides.
  engine::Device::SetProfile(DeviceProfile::TallPhone());
  StartMatch(Levels::kPlain);
  const float windowLeft = RectOf(FindNode("body/navigation")).x;
  // The usual inset of 8 from a field this close to the side would leave the hint button at most
  // 16.5 from the window. The next check pins it at 16, wherever the field's own edge lies.
  EXPECT_LE(RectOf(FindNode("board/field")).x - windowLeft, 8.5f);
  EXPECT_NEAR(RectOf(FindNode("buttons/hint")).x - windowLeft, 16, 0.5f);
}

TEST_F(FieldLayout, ShrinksWhenABlockNeedsMoreThanItWasCountedFor) {
  engine::Device::SetProfile(DeviceProfile::NarrowPhone());
  StartMatch(Levels::kPlain);
  auto& scaler = *Window().GetNode().GetComponent<GameWindowAdaptiveScale>();
  // Adapt reports false while the plain layout fits as counted. The same call must report true
  // after the board block's minimum grows.
  EXPECT_FALSE(scaler.Adapt());

  const float width = FindNode("board/field").Size().x;
  auto& board = FindComponent<engine::LayoutElement>("body/board");
  // A minimum 200 above the preferred height asks for more room than the block's preferred size
  // announces.
  board.SetMinHeight(board.PreferredHeight() + 200);
  RunFrames();
  EXPECT_TRUE(scaler.Adapt());
  EXPECT_LT(FindNode("board/field").Size().x, width);
  // The tray must shrink together with the field, so their widths are compared exactly.
  EXPECT_EQ(FindNode("deck/tray").Size().x, FindNode("board/field").Size().x);
}

TEST_F(FieldLayout, NothingIsDrawnWhileThePlayerThinks) {
  StartMatch(Levels::kPlain);
  auto& painter = engine::System<engine::Painter>();
  painter.SetScreenArea(engine::Rect{0, 0, 375, 667});
  int drawn = 0;
  // The handler holds a reference to a local counter, so it has to be unsubscribed before the test
  // returns.
  const auto token = painter.Drawn.Subscribe([&drawn](const auto&) { ++drawn; });
  PlayWord("hand");
  TapWord(FindWord(Skill::Weak));
  RunSeconds(1);
  // The exchange reads the count and resets it to zero, so the second check covers just the five
  // idle seconds. The first check proves that the counter works at all.
  EXPECT_GT(std::exchange(drawn, 0), 0);
  RunSeconds(5);
  EXPECT_EQ(drawn, 0);
  painter.Drawn.Unsubscribe(token);
}

}  // namespace
}  // namespace tessaly::test
