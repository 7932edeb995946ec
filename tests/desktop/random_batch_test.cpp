/*
 * Runs random batches over small shape files and checks the levels they write. The fixture sets up
 * the engine and supplies a batch whose input and output lie in a temporary folder. Each test
 * writes the shapes, runs the batch with a seed, and then reads the output back or checks that
 * there is none.
 */
#include "desktop/levels/random_batch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "base/files.h"
#include "desktop/launch/launch_error.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/type_registry.h"
#include "game/levels/generated_level_data.h"
#include "level_tools/files/lines.h"
#include "shell/register_all_components.h"
#include "support/base/temp_folder.h"

namespace tessaly::desktop {
namespace {

using game::GeneratedLevelData;

class RandomBatchRun : public testing::Test {
 protected:
  // Members are built before this body runs, so the application already exists when the components
  // are registered and the resources mounted.
  RandomBatchRun() {
    // As the program does before a run.
    shell::RegisterAllComponents(engine::TypeRegistry::Instance());
    engine::Device::Configure({});
    engine::Resources::Mount();
  }

  // Declared ahead of batch, whose initialiser builds its paths from it.
  const test::TempFolder folder;
  const RandomBatch batch{.shapes = folder / "shapes.csv", .output = folder / "levels.csv"};

 private:
  const engine::Application _application{std::make_unique<engine::SystemClock>()};
};

std::vector<GeneratedLevelData> ReadLevels(const base::Path& file) {
  std::vector<GeneratedLevelData> levels;
  level_tools::ForEachLine(base::ReadTextFile(file), [&](std::string_view line, int) {
    // Calling value() makes a row that does not parse fail the test instead of silently shortening
    // the list.
    levels.push_back(GeneratedLevelData::FromCsv(line).value());
  });
  return levels;
}

// Takes a copy, so the level keeps its order. Sorting lets two levels be compared by which letters
// they hold, wherever those stand.
std::string Sorted(std::string letters) {
  std::ranges::sort(letters);
  return letters;
}

TEST_F(RandomBatchRun, EachShapeGetsFreshLettersAndKeepsItsSizeTargetGoalPointsAndRounds) {
  const std::string hidden(25, 'a');
  // The first two rows are the same shape: 25 letters, hidden tiles 6 and 18 with rounds 4 and 1,
  // target 26, goal 3, points off. The third has 20 letters, no hidden tiles, target 5, goal 1 and
  // points on.
  base::WriteFile(batch.shapes,
                  hidden + ",6|18,4|1,26,3,0\n" + hidden + ",6|18,4|1,26,3,0\n" + std::string(20, 'e') + ",,,5,1,1\n");
  std::ostringstream progress;
  batch.Run(7, progress);
  const std::vector<GeneratedLevelData> levels = ReadLevels(batch.output);
  ASSERT_EQ(levels.size(), 3u);
  for (std::size_t index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    const GeneratedLevelData& level = levels[index];
    EXPECT_EQ(level.Level.size(), 25u);
    EXPECT_EQ(level.ScoreToWin, 26);
    EXPECT_EQ(level.WinCondition, game::WinCondition::DefaultConstantCaptured);
    EXPECT_FALSE(level.PointsEnabled);
    // An ASSERT, because the end of the loop body indexes both ids.
    ASSERT_EQ(level.LetterRevealIds.size(), 2u);
    // The letter that shows first opens at the shape's first round.
    EXPECT_THAT(level.LetterRevealRounds, testing::ElementsAre(1, 4));
    EXPECT_NE(level.LetterRevealIds[0], level.LetterRevealIds[1]);
  }
  // Compared sorted, since the same letters in another order would pass a plain comparison.
  EXPECT_NE(Sorted(levels[0].Level), Sorted(levels[1].Level)) << "no two levels of a run share their letters";
  EXPECT_EQ(levels[2].Level.size(), 20u);
  EXPECT_TRUE(levels[2].LetterRevealIds.empty());
  EXPECT_EQ(levels[2].WinCondition, game::WinCondition::Turns);
  EXPECT_TRUE(levels[2].PointsEnabled);
  EXPECT_NE(levels[2].Level, std::string(20, 'e'));

  // Kept in memory because the second run writes to the same path.
  const std::string first = base::ReadTextFile(batch.output);
  batch.Run(7, progress);
  EXPECT_EQ(base::ReadTextFile(batch.output), first) << "the same seed gives the same levels";
}

TEST_F(RandomBatchRun, ABadShapeIsNamedAndNothingIsWritten) {
  const std::string letters(20, 'a');
  const struct {
    std::string line;
    std::string message;
  } kCases[] = {
      {letters + ",,,20,9,0", "shapes.csv:2: Win condition"},
      {letters + ",3|7,1,20,3,0", "shapes.csv:2: a hidden tile has no round"},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.line);
    base::WriteFile(batch.shapes, letters + ",,,20,3,0\n" + each.line + "\n");
    std::ostringstream progress;
    EXPECT_THAT([&] { batch.Run(1, progress); }, testing::ThrowsMessage<LaunchError>(testing::HasSubstr(each.message)));
    EXPECT_FALSE(base::FileExists(batch.output));
  }
}

}  // namespace
}  // namespace tessaly::desktop
