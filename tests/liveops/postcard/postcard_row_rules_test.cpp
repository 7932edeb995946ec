/*
 * Checks the index and position arithmetic of the postcard row through plain function calls,
 * without an engine or a scene.
 */
#include <gtest/gtest.h>

#include "liveops/postcard/postcard_row_rules.h"

namespace tessaly::test {
namespace {

using namespace liveops;

TEST(PostcardRowRulesTest, MovesGoRoundUnlessClamped) {
  const struct {
    std::int32_t target;
    bool clamped;
    std::int32_t selected;
  } cases[] = {
      {1, false, 1}, {3, false, 0}, {-1, false, 2}, {-4, false, 2}, {3, true, 2}, {-1, true, 0},
  };
  for (const auto& c : cases) {
    // With three cards -4 goes round to 2, as -4 + 6, while clamping holds 3 at 2 and -1 at 0.
    EXPECT_EQ(PostcardSelectedCard(c.target, 3, c.clamped), c.selected) << c.target << (c.clamped ? " clamped" : "");
  }
  EXPECT_FALSE(PostcardSelectedCard(0, 0, false));
}

TEST(PostcardRowRulesTest, AMedalOnTheFirstStageFinishesCardZero) {
  // 2 gives card 1, yet 0 gives 0 and not -1.
  EXPECT_EQ(PostcardFinishedCard(2), 1);
  EXPECT_EQ(PostcardFinishedCard(0), 0);
  // Two steps of 300 + 20 to the left.
  EXPECT_FLOAT_EQ(PostcardRowX(2, 300, 20), -640);
}

}  // namespace
}  // namespace tessaly::test
