/*
 * Runs a table of counters through the split into number, decimal digit and unit, on both sides of
 * a thousand and of a million.
 */
#include <gtest/gtest.h>

#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::test {
namespace {

using liveops::LiveOpsLocalization;

TEST(LiveOpsLocalizationTest, ACounterSplitsIntoThousandsOrMillionsWithOneCutDecimal) {
  const struct {
    int value, number, digit;
    bool abbreviated;
  } cases[] = {
      {999, 999, 0, false},    {1'000, 1, 0, true},     {1'250, 1, 2, true},
      {999'999, 999, 9, true}, {1'000'000, 1, 0, true}, {12'345'678, 12, 3, true},
  };
  for (const auto& c : cases) {
    const auto parts = LiveOpsLocalization::GetCounterValuesFormatted(c.value);
    EXPECT_EQ(parts.number, c.number) << c.value;
    EXPECT_EQ(parts.decimalDigit, c.digit) << c.value;
    EXPECT_EQ(parts.abbreviated, c.abbreviated) << c.value;
    if (!c.abbreviated) {
      EXPECT_EQ(parts.unit, "") << c.value;
    }
  }
}

}  // namespace
}  // namespace tessaly::test
