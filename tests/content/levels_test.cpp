/*
 * Runs the level generator over three files and checks that one build reports the faults of two of
 * them, in path order, while the valid third adds nothing.
 */
#include <gmock/gmock.h>

#include "content/levels.h"
#include "support/content/content_test.h"

namespace tessaly::content {
namespace {

using Balances = test::ContentTest;

TEST_F(Balances, ALevelThatCannotBePlayedStopsTheBuildAtItsLine) {
  ExtraSteps steps;
  steps.generators.push_back(BuildLevels);
  const std::string good = "abcdefghijklmnopqrst,,,20,0,0\n";
  EXPECT_THAT(Build({{"levels/a.csv", good + "\nabcdefghijklmnopqrst,,,0,0,0\n"},
                     {"levels/b.csv", "abc,,,20,0,0"},
                     {"levels/c.csv", good}},
                    steps),
              testing::ElementsAre("levels/a.csv:3: error: this win condition needs a target above 0",
                                   "levels/b.csv:1: error: Level abc not valid! Unsuccessful Import."));
}

}  // namespace

}  // namespace tessaly::content
