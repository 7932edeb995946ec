/*
 * Feeds drawing plans one after another to a ScreenDamage and checks which screen rectangles it
 * reports as changed. PlanOf turns squares into a plan, and Compare passes it on with a lookup
 * into the fixture's texture revisions. A plan is measured against the one given before it, so the
 * order of calls matters: an earlier call sets the baseline for the answer under test. A nullopt
 * stands for the whole screen, while an empty area means that nothing changed.
 */
#include "engine/rendering/screen_damage.h"

#include <map>

#include "engine/drawing/texture.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

constexpr Vec2 kScreen{640, 320};

/// Plans of squares, each of two triangles, in one batch a texture.
class ScreenDamageTest : public test::EngineTest {
 protected:
  struct Square {
    Rect rect;
    const Texture* texture = nullptr;
    Color32 color{255, 255, 255, 255};
  };

  static DrawingPlan PlanOf(const std::vector<Square>& squares, Vec2 size = kScreen) {
    DrawingPlan plan{.size = size, .background = Color::Black()};
    for (const Square& square : squares) {
      // A batch is a run of neighbouring squares with one texture, so a texture that comes back
      // later starts another batch: tiles, letters, tiles makes three.
      if (plan.batches.empty() || plan.batches.back().texture != square.texture) {
        plan.batches.push_back(
            {const_cast<Texture*>(square.texture), kNoMask, static_cast<std::uint32_t>(plan.indices.size()), 0});
      }
      const auto first = static_cast<std::uint32_t>(plan.vertices.size());
      for (const Vec2 corner : {square.rect.Min(), Vec2{square.rect.x, square.rect.Max().y}, square.rect.Max(),
                                Vec2{square.rect.Max().x, square.rect.y}}) {
        plan.vertices.push_back({corner, {}, square.color});
        // Holds one entry a vertex, so it must grow in step with the vertices.
        plan.takesSecondTexture.push_back(0);
      }
      for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) plan.indices.push_back(first + corner);
      plan.batches.back().indexCount += 6;
    }
    return plan;
  }

  std::optional<ScreenDamage::Area> Compare(const DrawingPlan& plan) {
    // A texture not yet in the map gets revision 0 from operator[], so a test sets only those it
    // changes.
    return damage.Compare(plan, [this](Texture& texture) { return revisions[&texture]; });
  }

  static bool Covers(const ScreenDamage::Area& area, Vec2 point) {
    return std::ranges::any_of(area, [&](const Rect& rect) { return rect.Contains(point); });
  }

  // Overlapping rectangles count twice, so the sum is never less than the pixels covered.
  static float PixelsOf(const ScreenDamage::Area& area) {
    float pixels = 0;
    for (const Rect& rect : area) pixels += rect.width * rect.height;
    return pixels;
  }

  /// Nine squares in a row, far enough apart that damage to one does not reach the next.
  static std::vector<Square> Row(const Texture* texture = nullptr) {
    std::vector<Square> squares;
    for (int index = 0; index < 9; ++index) squares.push_back({{XOf(index), 100, 20, 20}, texture});
    return squares;
  }

  // Left edges run from 20 to 532, which leaves 44 pixels between squares 20 wide.
  static float XOf(int index) { return index * 64.0f + 20; }

  ScreenDamage damage;
  std::map<const Texture*, std::uint64_t> revisions;
};

TEST_F(ScreenDamageTest, AnswersEverythingWhenThereIsNothingToCompareWith) {
  const DrawingPlan plan = PlanOf(Row());
  DrawingPlan withMask = plan;
  withMask.masks.push_back({});
  DrawingPlan otherBackground = plan;
  otherBackground.background = Color::White();
  struct Case {
    const char* name;
    std::function<void()> change;
    DrawingPlan next;
  };
  const Case cases[] = {
      {"forgotten", [&] { damage.Forget(); }, plan},
      {"another size", [] {}, PlanOf(Row(), {200, 320})},
      {"another background", [] {}, otherBackground},
      {"masked", [] {}, withMask},
  };
  EXPECT_EQ(Compare(plan), std::nullopt) << "the first plan";
  for (const Case& each : cases) {
    // The plan goes in twice because the case before may leave a state that answers nullopt. The
    // second call must give an area, so that the nullopt below comes from this case's change.
    Compare(plan);
    ASSERT_TRUE(Compare(plan)) << each.name;
    each.change();
    EXPECT_EQ(Compare(each.next), std::nullopt) << each.name;
  }
  EXPECT_EQ(Compare(plan), std::nullopt) << "after a masked plan";
}

TEST_F(ScreenDamageTest, FindsNothingInTheSamePlan) {
  Compare(PlanOf(Row()));
  EXPECT_EQ(Compare(PlanOf(Row())), ScreenDamage::Area());
}

TEST_F(ScreenDamageTest, DamagesWhereAChangedSquareWasAndIs) {
  std::vector<Square> squares = Row();
  Compare(PlanOf(squares));
  squares[4].rect.y += 150;
  const ScreenDamage::Area moved = Compare(PlanOf(squares)).value();
  EXPECT_TRUE(Covers(moved, {XOf(4) + 10, 110}));
  EXPECT_TRUE(Covers(moved, {XOf(4) + 10, 260}));
  EXPECT_FALSE(Covers(moved, {XOf(3) + 10, 110})) << "the square before it";
  EXPECT_FALSE(Covers(moved, {XOf(5) + 10, 110})) << "the square after it";

  squares[4].color.a = 128;
  const ScreenDamage::Area faded = Compare(PlanOf(squares)).value();
  EXPECT_TRUE(Covers(faded, {XOf(4) + 10, 260}));
  // The baseline is now the moved plan, so only the fade is left to find; 4096 pixels leave room
  // around the square's 400.
  EXPECT_LE(PixelsOf(faded), 64 * 64);
}

TEST_F(ScreenDamageTest, DamagesOnlyWhatIsAddedOrTakenAway) {
  std::vector<Square> squares = Row();
  Compare(PlanOf(squares));
  // After the insertion the old square 6 sits at index 7, which the erase removes. The count stays
  // nine and squares 3 to 5 end up one place later, but they have not moved on screen and must
  // stay undamaged.
  squares.insert(squares.begin() + 3, {{XOf(3), 250, 20, 20}});
  squares.erase(squares.begin() + 7);
  const ScreenDamage::Area area = Compare(PlanOf(squares)).value();
  EXPECT_TRUE(Covers(area, {XOf(3) + 10, 260})) << "the added square";
  EXPECT_TRUE(Covers(area, {XOf(6) + 10, 110})) << "the square taken away";
  for (const int kept : {0, 1, 2, 3, 4, 5, 7, 8}) EXPECT_FALSE(Covers(area, {XOf(kept) + 10, 110})) << kept;
}

TEST_F(ScreenDamageTest, DamagesWhatATextureDrawsWhenItsPixelsChange) {
  const base::Ref<Texture> letters = CreateAsset<Texture>(4, 4);
  const base::Ref<Texture> tiles = CreateAsset<Texture>(4, 4);
  std::vector<Square> squares = Row(tiles.Get());
  squares[2].texture = squares[6].texture = letters.Get();
  Compare(PlanOf(squares));
  // The squares stay the same and only the revision goes from 0 to 1, so the damage has to come
  // from the lookup.
  ++revisions[letters.Get()];
  const ScreenDamage::Area area = Compare(PlanOf(squares)).value();
  EXPECT_TRUE(Covers(area, {XOf(2) + 10, 110}));
  EXPECT_TRUE(Covers(area, {XOf(6) + 10, 110}));
  EXPECT_FALSE(Covers(area, {XOf(4) + 10, 110}));
}

TEST_F(ScreenDamageTest, KeepsToAFewRectanglesThatCoverEveryChange) {
  std::vector<Square> squares;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) squares.push_back({{column * 40.0f, row * 40.0f, 8, 8}});
  }
  Compare(PlanOf(squares));
  // Every third of 64 squares changes, 22 in all, so with at most 8 rectangles some must cover
  // several squares.
  for (std::size_t index = 0; index < squares.size(); index += 3) squares[index].color.g = 0;
  const ScreenDamage::Area area = Compare(PlanOf(squares)).value();
  EXPECT_LE(area.size(), 8u);
  for (std::size_t index = 0; index < squares.size(); index += 3) {
    EXPECT_TRUE(Covers(area, squares[index].rect.Center())) << index;
  }
}

}  // namespace
}  // namespace tessaly::engine
