/*
 * Lays a quad over a view and checks which half-open span of texture columns its visible part
 * samples, then how such spans enclose and join one another. Quad puts a single quad in each plan,
 * so one fixed batch of six indices serves every case of the table.
 */
#include "engine/rendering/sampled_columns.h"

#include <gtest/gtest.h>

#include "engine/drawing/texture.h"

namespace tessaly::engine {
namespace {

/// One quad over the pixels `[left, right)` by `[0, 100)`, from the texture's column coordinate `uLeft` to `uRight`,
/// turned a quarter when `isTurned`, so that the columns run up the screen.
DrawingPlan Quad(float left, float right, float uLeft, float uRight, bool isTurned = false) {
  DrawingPlan plan;
  const Color32 white{255, 255, 255, 255};
  const auto at = [&](float x, float y, float u) {
    // Only the positions swap their axes; u stays with its corner, so a turned quad samples the
    // same columns along y.
    return isTurned ? Vertex{{y, x}, {u, 0}, white} : Vertex{{x, y}, {u, 0}, white};
  };
  plan.vertices = {at(left, 0, uLeft), at(right, 0, uRight), at(right, 100, uRight), at(left, 100, uLeft)};
  plan.indices = {0, 1, 2, 0, 2, 3};
  return plan;
}

TEST(SampledColumnsTest, AreTheColumnsUnderThePartOfTheTrianglesInView) {
  const Texture texture(400, 8);
  struct Case {
    const char* what;
    DrawingPlan plan;
    Rect view;
    ColumnSpan expected;
  };
  // In the middle half, the view from 0 to 100 cuts the quad from -50 to 150 at u 0.25 and 0.75,
  // which is 100 and 300 of 400 columns; the end is one past column 300. The last case starts at u
  // 1 and still expects the last column, 399.
  const Case cases[] = {
      {"all in view", Quad(0, 100, 0, 1), {-10, -10, 200, 200}, {0, 400}},
      {"the middle half", Quad(-50, 150, 0, 1), {0, 0, 100, 100}, {100, 301}},
      {"mirrored", Quad(-50, 150, 1, 0), {0, 0, 100, 100}, {100, 301}},
      {"part of the columns, partly in view", Quad(0, 100, 0.25f, 0.5f), {50, 0, 100, 100}, {150, 201}},
      {"turned, clipped along the columns", Quad(-50, 150, 0, 1, true), {0, 0, 100, 100}, {100, 301}},
      {"a view turned over, as a target drawn top row first", Quad(-50, 150, 0, 1), {0, 100, 100, -100}, {100, 301}},
      {"out of view", Quad(200, 300, 0, 1), {0, 0, 100, 100}, {}},
      {"beyond the right edge", Quad(0, 100, 1, 1.5f), {0, 0, 100, 100}, {399, 400}},
  };
  for (const Case& test : cases) {
    const DrawingPlan::Batch batch{nullptr, kNoMask, 0, 6};
    const ColumnSpan columns = SampledColumns(test.plan, batch, texture, test.view);
    EXPECT_EQ(columns.IsEmpty(), test.expected.IsEmpty()) << test.what;
    // For an empty span only the emptiness counts; its bounds are not compared.
    if (!test.expected.IsEmpty()) {
      EXPECT_EQ(columns.first, test.expected.first) << test.what;
      EXPECT_EQ(columns.end, test.expected.end) << test.what;
    }
  }
}

TEST(SampledColumnsTest, SpansJoinAndEncloseOneAnother) {
  const ColumnSpan held{64, 256};
  EXPECT_TRUE(held.Encloses({64, 256}));
  EXPECT_TRUE(held.Encloses({}));
  EXPECT_FALSE(held.Encloses({63, 100}));
  EXPECT_FALSE(held.Encloses({100, 257}));
  // The joined span also takes in the gap from 256 to 300, which neither span holds.
  EXPECT_EQ(held.JoinedWith({300, 320}), (ColumnSpan{64, 320}));
  EXPECT_EQ(ColumnSpan{}.JoinedWith(held), held);
}

}  // namespace
}  // namespace tessaly::engine
