/*
 * Checks the arithmetic of a colour grade on single pixels, then where a grade's colours come
 * from. A grade multiplies, overlays and adds, each step weighted by its colour's alpha, and
 * neutral colours must change nothing. The later tests read a grade back from a material and look
 * up shaders by name, where separate flags mark the graded and the additive ones.
 */
#include "engine/drawing/color_grade.h"

#include <gtest/gtest.h>

#include "engine/drawing/material.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

void ExpectNear(Color seen, Color expected) {
  EXPECT_NEAR(seen.r, expected.r, 1e-5f);
  EXPECT_NEAR(seen.g, expected.g, 1e-5f);
  EXPECT_NEAR(seen.b, expected.b, 1e-5f);
  EXPECT_NEAR(seen.a, expected.a, 1e-5f);
}

TEST(ColorGradeTest, NeutralColoursLeaveEveryPixelAlone) {
  // Overlaying half grey is neutral even at full alpha: below half, 2 * v * 0.5 is v again, and
  // above it 1 - 2 * (1 - v) * 0.5 is too. The last grade has strong colours, but their zero
  // alphas switch them off.
  const ColorGrade neutral[] = {
      {},
      {{}, {0.5f, 0.5f, 0.5f, 0}, {}},
      {{}, kGrey, {}},
      {{0.2f, 0.9f, 0.4f, 0}, {0.1f, 0.8f, 0.3f, 0}, {1, 1, 1, 0}},
  };
  // 0.49 and 0.51 lie on either side of half, where the overlay changes its formula. The differing
  // alphas must come through untouched.
  const Color pixels[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {0.2f, 0.49f, 0.51f, 0.5f}, {0.9f, 0.1f, 0.6f, 0}};
  for (const ColorGrade& grade : neutral) {
    for (const Color& pixel : pixels) ExpectNear(grade.Apply(pixel), pixel);
  }
}

TEST(ColorGradeTest, MultipliesThenOverlaysThenAddsEachByItsAlpha) {
  struct Case {
    ColorGrade grade;
    Color pixel;
    Color expected;
  };
  // The last row fixes the order: 0.8 * 0.5 is 0.4, the white overlay doubles it to 0.8, and red
  // at half alpha brings red to 1.3, clamped to 1. Overlaying first would leave green and blue at
  // 0.5.
  const Case cases[] = {
      // Half of a multiply by black darkens to half.
      {{{0, 0, 0, 0.5f}, {}, {}}, {0.8f, 0.4f, 0.2f, 1}, {0.4f, 0.2f, 0.1f, 1}},
      // A white overlay doubles dark values and lifts light ones towards white.
      {{{}, {1, 1, 1, 1}, {}}, {0.2f, 0.6f, 0.5f, 1}, {0.4f, 1, 1, 1}},
      // A black overlay at full alpha: below half it gives black, above it 2v - 1.
      {{{}, {0, 0, 0, 1}, {}}, {0.25f, 0.75f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}},
      // The overlay sees the multiplied value, and the sum is clamped.
      {{{0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}, {1, 0, 0, 0.5f}}, {0.8f, 0.8f, 0.8f, 1}, {1, 0.8f, 0.8f, 1}},
  };
  for (const Case& test : cases) ExpectNear(test.grade.Apply(test.pixel), test.expected);
}

class ColorGradeMaterialTest : public test::EngineTest {};

TEST_F(ColorGradeMaterialTest, ReadsTheMaterialsNumberedColoursAndTakesNeutralOnesForThoseUnset) {
  const base::Ref<Material> material = CreateAsset<Material>();
  EXPECT_EQ(ColorGrade::Of(*material), ColorGrade{});
  material->SetColor(ColorGrade::kMultiplyColor, {1, 0, 0, 1});
  material->SetColor(ColorGrade::kAddColor, {0, 0, 1, 0.5f});
  EXPECT_EQ(ColorGrade::Of(*material), (ColorGrade{{1, 0, 0, 1}, {}, {0, 0, 1, 0.5f}}));
}

TEST(ShaderTest, FindsTheGradedAndTheParticlesAdditiveShadersByTheirNames) {
  const Shader* graded = Shader::Find("UI/DefaultMultiplyThenOverlay");
  ASSERT_TRUE(graded);
  EXPECT_TRUE(graded->isGraded);
  EXPECT_FALSE(graded->isAdditive);
  const Shader* particles = Shader::Find("Mobile/Particles/Additive");
  ASSERT_TRUE(particles);
  EXPECT_TRUE(particles->isAdditive);
  EXPECT_FALSE(particles->isGraded);
  EXPECT_FALSE(Shader::Find(Shader::kDefault)->isGraded);
  EXPECT_EQ(Shader::Find("UI/Unknown"), nullptr);
}

}  // namespace
}  // namespace tessaly::engine
