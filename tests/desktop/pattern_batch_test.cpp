/*
 * Runs a batch with a bad row after a good one and checks that the error names file and line and
 * that no output appears.
 */
#include "desktop/levels/pattern_batch.h"

#include <gmock/gmock.h>

#include <sstream>

#include "base/files.h"
#include "desktop/launch/launch_error.h"
#include "support/base/temp_folder.h"

namespace tessaly::desktop {
namespace {

TEST(PatternBatch, ABadLineIsNamedAndNothingIsWritten) {
  const test::TempFolder folder;
  const PatternBatch batch{.input = folder / "patterns.csv", .output = folder / "levels.csv"};
  base::WriteFile(batch.input, "stareplindgocaumhets,,,20,3,0\n\nstareplindgocaumhets,,,20,9,0\n");
  std::ostringstream progress;
  EXPECT_THAT([&] { batch.Run(1, progress); },
              testing::ThrowsMessage<LaunchError>(testing::HasSubstr("patterns.csv:3: Win condition")));
  EXPECT_FALSE(base::FileExists(batch.output));
}

}  // namespace
}  // namespace tessaly::desktop
