/*
 * Pins the first outputs for seed 0 and samples bounded draws and shuffles from a fixed seed, so
 * each run repeats exactly.
 */
#include "base/random.h"

#include <gmock/gmock.h>

#include <set>

namespace tessaly::base {
namespace {

TEST(Random, FollowsThePublishedSequence) {
  Random random(0);
  EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAF);
  EXPECT_EQ(random.NextBits(), 0x6E789E6AA1B965F4);
}

TEST(Random, ReachesEveryOutcomeAndNoOther) {
  Random random(1);
  std::set<int> numbers;
  std::set<std::string> orders;
  for (int i = 0; i < 200; ++i) {
    numbers.insert(random.Range(-1, 2));
    std::string letters = "abc";
    random.Shuffle(letters);
    orders.insert(letters);
    // This span, 2^32 - 1, does not fit an int, and its upper bound is still excluded.
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
  }
  EXPECT_THAT(numbers, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace tessaly::base
