// One season of the whole game on the manual clock: each timed feature played to its end by taps, with the clock
// moved as `--now` would move it and the game killed between steps.

#include <gmock/gmock.h>

#include <iostream>

#include "support/app/time_travel.h"

namespace tessaly::test {
namespace {

TEST_F(TimeTravel, EveryFeatureToItsEndThenTheAwardsInEnglishAndArabic) {
  for (const Chapter& chapter : Chapters()) {
    SCOPED_TRACE(chapter.name);
    if (!chapter.missing.empty()) {
      std::cout << "left out until it is in the game: " << chapter.name << " (" << chapter.missing << ")\n";
      continue;
    }
    ASSERT_NO_FATAL_FAILURE((this->*chapter.play)());
  }
  ExpectAwardsWindowInEachLanguage();
  // The season's whole data folder, as the version before the checks of stored files would have left it.
  ExpectTheSameReadWithoutChecks();
}

// The chapters still waiting for their screens, each named so that the skip says what is missing.
class WaitingChapter : public TimeTravel, public testing::WithParamInterface<TimeTravel::Chapter> {};

// A chapter joins the journey above when its `missing` is cleared, and leaves this list.
TEST_P(WaitingChapter, JoinsTheJourneyOnceItsScreensAreIn) {
  GTEST_SKIP() << GetParam().missing;
}

INSTANTIATE_TEST_SUITE_P(Chapters, WaitingChapter, testing::ValuesIn(TimeTravel::WaitingChapters()),
                         [](const auto& info) { return std::string(info.param.name); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WaitingChapter);

}  // namespace
}  // namespace tessaly::test
