/*
 * Checks which leading triangles of a drawing plan are picked as layers to draw once and keep. A
 * hand-built plan of full-screen rectangles under a small square goes to one StillLayers frame
 * after frame, together with how many triangles stayed the same since the frame before. Each
 * choice depends on the earlier calls, so the steps of the first test must keep their order.
 */
#include "engine/rendering/still_layers.h"

#include <gtest/gtest.h>

namespace tessaly::engine {
namespace {

constexpr Vec2 kScreen{400, 300};

/// A plan of `screens` layers that each fill the screen, then a small square on top, each of two triangles.
DrawingPlan LayersThenSquare(int screens) {
  DrawingPlan plan{.size = kScreen, .background = Color::Black()};
  plan.batches.push_back({nullptr, kNoMask, 0, 0});
  const auto add = [&](const Rect& rect) {
    const auto first = static_cast<std::uint32_t>(plan.vertices.size());
    for (const Vec2 corner : {rect.Min(), Vec2{rect.x, rect.Max().y}, rect.Max(), Vec2{rect.Max().x, rect.y}}) {
      plan.vertices.push_back({corner, {}, {255, 255, 255, 128}});
    }
    for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) plan.indices.push_back(first + corner);
    plan.batches.back().indexCount += 6;
  };
  // The screens come first, so in a plan of two, triangles 0 to 3 are screens and 4 and 5 are the
  // square.
  for (int layer = 0; layer < screens; ++layer) add(Rect::FromCorners({}, kScreen));
  add({10, 10, 20, 20});
  plan.takesSecondTexture.resize(plan.vertices.size());
  return plan;
}

TEST(StillLayersTest, AreDrawnOnceTheyHaveStayedFourFramesAndKeptWhileTheyStay) {
  StillLayers layers;
  const DrawingPlan plan = LayersThenSquare(2);
  using Choice = std::pair<std::size_t, bool>;
  const auto next = [&](std::optional<std::size_t> same, int frames = 1) {
    Choice choice;
    for (int frame = 0; frame < frames; ++frame) {
      const StillLayers::Choice each = layers.Next(plan, same);
      choice = {each.count, each.isNew};
    }
    return choice;
  };
  EXPECT_EQ(next(std::nullopt), Choice(0, false)) << "nothing to compare with";
  EXPECT_EQ(next(4, 3), Choice(0, false)) << "the same for three frames";
  EXPECT_EQ(next(4), Choice(4, true)) << "four";
  EXPECT_EQ(next(6), Choice(4, false)) << "the square on top too, once";
  // By now all six triangles have stayed for four frames, but the square adds at most 400 of the
  // screen's 120,000 square units.
  EXPECT_EQ(next(6, 3), Choice(4, false)) << "the square fills too little to draw them again";
  // The last four counts are 6, 6, 6 and 3. The least of them decides, and three triangles fill
  // one and a half screens.
  EXPECT_EQ(next(3), Choice(3, true)) << "one of them changed: three stayed over the last four frames";
  EXPECT_EQ(next(4, 3), Choice(3, false));
  EXPECT_EQ(next(4), Choice(4, true)) << "the fourth, for four frames, fills half the screen more";
  EXPECT_EQ(next(2), Choice(0, false)) << "what stays fills the screen only once";
  layers.Forget();
  EXPECT_EQ(next(4), Choice(0, false)) << "forgotten";
}

TEST(StillLayersTest, MustFillTheScreenOneAndAHalfTimes) {
  StillLayers layers;
  const DrawingPlan plan = LayersThenSquare(1);
  // Two triangles fill the screen once, which is below the bound even in the fifth frame.
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(layers.Next(plan, 2).count, 0u) << frame;
}

}  // namespace
}  // namespace tessaly::engine
