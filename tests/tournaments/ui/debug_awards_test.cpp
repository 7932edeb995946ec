/*
 * Checks how a line of typed award ids becomes numbers, one place in the result for each piece of
 * the text.
 */
#include <gmock/gmock.h>

#include "tournaments/ui/popups/tournaments_debug_awards_window.h"

namespace tessaly::tournaments {
namespace {

TEST(DebugAwardIdsTest, EachPieceBetweenSingleSpacesIsAnIdAndWhatIsNoneIsZero) {
  EXPECT_THAT(ParseDebugAwardIds("1001 1002"), testing::ElementsAre(1001u, 1002u));
  EXPECT_THAT(ParseDebugAwardIds("1001  1003"), testing::ElementsAre(1001u, 0u, 1003u));
  // 4294967296 is one past the largest 32-bit value, so it gives 0, while 4294967295 still passes.
  EXPECT_THAT(ParseDebugAwardIds("gold -4 12x 4294967296"), testing::ElementsAre(0u, 0u, 0u, 0u));
  EXPECT_THAT(ParseDebugAwardIds("4294967295"), testing::ElementsAre(4294967295u));
  EXPECT_THAT(ParseDebugAwardIds(""), testing::ElementsAre(0u));
}

}  // namespace
}  // namespace tessaly::tournaments
