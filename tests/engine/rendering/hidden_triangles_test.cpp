/*
 * Builds drawing plans by hand, runs DropHiddenTriangles on them and checks which triangles,
 * batches and masks are left. PlanOf lays down the masks first and then one batch of six indices a
 * square, in drawing order. The tests tell the surviving squares apart by their left edges, so
 * squares that must be distinguished need different ones. Since the call compacts the plan in
 * place, its batch ranges and mask numbers are checked as well.
 */
#include "engine/rendering/hidden_triangles.h"

#include "engine/drawing/texture.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

constexpr Vec2 kScreen{400, 300};
constexpr Color32 kOpaque{255, 255, 255, 255};

/// Plans of squares of two triangles each, one batch a square, in the order given.
class HiddenTrianglesTest : public test::EngineTest {
 protected:
  struct Square {
    Rect rect;
    Color32 color = kOpaque;
    Texture* texture = nullptr;
    int mask = kNoMask;
  };

  static DrawingPlan PlanOf(const std::vector<Square>& squares, int maskCount = 0) {
    DrawingPlan plan{.size = kScreen, .background = Color::Black()};
    for (int mask = 0; mask < maskCount; ++mask) {
      plan.masks.push_back({{0, 0, 10, 10}, {}});
      // The first index is read before AddCorners appends, so the batch covers exactly the six
      // indices that follow.
      plan.masks.back().batches.push_back({nullptr, kNoMask, static_cast<std::uint32_t>(plan.indices.size()), 6});
      AddCorners(plan, {0, 0, 10, 10}, kOpaque);
    }
    for (const Square& square : squares) {
      plan.batches.push_back({square.texture, square.mask, static_cast<std::uint32_t>(plan.indices.size()), 6});
      AddCorners(plan, square.rect, square.color);
    }
    return plan;
  }

  /// The squares left, by their left edges.
  static std::vector<float> LeftEdgesOf(const DrawingPlan& plan) {
    std::vector<float> edges;
    for (const DrawingPlan::Batch& batch : plan.batches) {
      // Squares here are dropped or kept whole; a batch with a single triangle left would fail.
      EXPECT_EQ(batch.indexCount, 6u);
      // The first index of a square names its minimum corner, whose x is the left edge.
      edges.push_back(plan.vertices[plan.indices[batch.firstIndex]].position.x);
    }
    return edges;
  }

 private:
  static void AddCorners(DrawingPlan& plan, const Rect& rect, Color32 color) {
    const auto first = static_cast<std::uint32_t>(plan.vertices.size());
    for (const Vec2 corner : {rect.Min(), Vec2{rect.x, rect.Max().y}, rect.Max(), Vec2{rect.Max().x, rect.y}}) {
      plan.vertices.push_back({corner, {}, color});
      plan.takesSecondTexture.push_back(0);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) plan.indices.push_back(first + corner);
  }
};

TEST_F(HiddenTrianglesTest, DropsOnlyWhatAnOpaquePlainRectangleDrawnLaterCoversWholly) {
  const base::Ref<Texture> picture = CreateAsset<Texture>(4, 4);
  const Rect cover{100, 100, 200, 100};
  struct Case {
    const char* name;
    Square top;
    std::vector<float> kept;
  };
  // Beneath the top: one inside it to its edges, one inside, one that reaches out of it, one beside it.
  const std::vector<Square> beneath = {{cover}, {{110, 120, 20, 20}}, {{290, 150, 30, 20}}, {{10, 10, 20, 20}}};
  // The cover spans 100 to 300 across and 100 to 200 down the y axis. An equal square and the one
  // at 110 vanish beneath it; the one at 290 reaches to 320 and stays. The closing 100 in the
  // lists is the top square itself. Half transparent, textured or with zero alpha, it lets what is
  // beneath show, so all five remain.
  const Case cases[] = {
      {"opaque", {cover}, {290, 10, 100}},
      {"half transparent", {cover, {128, 128, 128, 128}}, {100, 110, 290, 10, 100}},
      {"textured", {cover, kOpaque, picture.Get()}, {100, 110, 290, 10, 100}},
      {"additive", {cover, {255, 255, 255, 0}}, {100, 110, 290, 10, 100}},
  };
  for (const Case& each : cases) {
    std::vector<Square> squares = beneath;
    squares.push_back(each.top);
    DrawingPlan plan = PlanOf(squares);
    DropHiddenTriangles(plan);
    EXPECT_EQ(LeftEdgesOf(plan), each.kept) << each.name;
  }

  DrawingPlan before = PlanOf({{cover}, {{110, 120, 20, 20}}});
  DropHiddenTriangles(before);
  EXPECT_EQ(LeftEdgesOf(before), (std::vector<float>{100, 110})) << "what is drawn after the rectangle stays";
}

TEST_F(HiddenTrianglesTest, DropsTrianglesThatFillNoPixelAndFindsARectangleAcrossThem) {
  DrawingPlan plan = PlanOf({{{120, 120, 20, 20}}});
  // The window's ground as a clip cuts it: its two halves with a flat triangle between them.
  const auto first = static_cast<std::uint32_t>(plan.vertices.size());
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 300}, Vec2{400, 300}, Vec2{400, 0}}) {
    plan.vertices.push_back({corner, {}, kOpaque});
    plan.takesSecondTexture.push_back(0);
  }
  plan.batches.push_back({nullptr, kNoMask, static_cast<std::uint32_t>(plan.indices.size()), 9});
  // The middle triangle, 0 2 0, has no area. The outer two form the full rectangle only if the
  // flat one between them does not break the search.
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 0, 2, 3, 0}) plan.indices.push_back(first + corner);
  DropHiddenTriangles(plan);
  ASSERT_EQ(plan.batches.size(), 1u);
  EXPECT_EQ(plan.batches[0].indexCount, 6u);
  // The small square lay first in the indices and is covered, so the ground's six indices move to
  // the front.
  EXPECT_EQ(plan.batches[0].firstIndex, 0u);
}

TEST_F(HiddenTrianglesTest, DropsTheMasksOfHiddenTrianglesAndRenumbersTheRest) {
  // The second square hides the first, the sole user of mask 0. The later squares use masks 2 and
  // 1, so both of those must survive.
  DrawingPlan plan = PlanOf({{{110, 110, 20, 20}, kOpaque, nullptr, 0},
                             {{100, 100, 200, 100}},
                             {{10, 10, 20, 20}, kOpaque, nullptr, 2},
                             {{50, 10, 20, 20}, kOpaque, nullptr, 1}},
                            3);
  plan.masks[2].batches[0].mask = 1;  // The third is masked by the second.
  DropHiddenTriangles(plan);
  ASSERT_EQ(plan.masks.size(), 2u);
  // Old mask 2 is now mask 1, and its link to old mask 1 has to become 0. The squares' own mask
  // numbers shift alike: 2 to 1 and 1 to 0.
  EXPECT_EQ(plan.masks[1].batches[0].mask, 0);
  EXPECT_EQ(LeftEdgesOf(plan), (std::vector<float>{100, 10, 50}));
  EXPECT_EQ(plan.batches[1].mask, 1);
  EXPECT_EQ(plan.batches[2].mask, 0);
  for (const DrawingPlan::Mask& mask : plan.masks) {
    // Mask batches index the same shared list as the squares, so their ranges must follow when it
    // is compacted.
    EXPECT_EQ(plan.vertices[plan.indices[mask.batches[0].firstIndex]].position, (Vec2{0, 0})) << "its own triangles";
  }
}

}  // namespace
}  // namespace tessaly::engine
