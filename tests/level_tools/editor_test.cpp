/*
 * Operates the level editor as a user would, by tapping tiles, filling fields and exporting, and
 * compares the exported line or the logged complaint. The fixture opens the editor before each
 * test. Exporting and loading are played against each other: a line loaded over other content must
 * come out unchanged.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "game/levels/generated_level_data.h"
#include "support/level_tools/level_tools_test.h"

namespace tessaly::level_tools {
namespace {

using namespace test;
using testing::EndsWith;

const std::string kLetters = "stareplindgocaumhets";

class Editor : public LevelToolsTest {
 protected:
  void SetUp() override {
    LevelToolsTest::SetUp();
    Open("LevelEditor");
  }

  // The tile has to be tapped first, so that the typed letter and the round go to it; submit comes
  // last.
  void EditTile(int index, char letter, const std::string& round = {}) {
    Tap(FindNode("grid").Child(index));
    Type({letter});
    if (!round.empty()) {
      Click("tile/toggle");
      Fill("tile/round/field", round);
    }
    Click("tile/submit");
  }

  /// The line, or else the last message of the log.
  static std::string Export() {
    Click("rules/export");
    if (IsShown("copy")) {
      Click("copy");
      return engine::Device::Clipboard();
    }
    const std::string& log = TextOf("log/scroll/text");
    // The log ends with a line break, so the search starts before it. In "a\nb\n" it finds the
    // break at 1 and returns "b\n"; with a single message rfind gives npos, and adding 1 wraps to
    // 0, the whole log.
    return log.substr(log.rfind('\n', log.size() - 2) + 1);
  }
};

TEST_F(Editor, ALevelBuiltByHandSurvivesLoadingIntoADirtyGrid) {
  Choose("rules/size/field", 1);
  // Hides R at 3 until round 2 and E at 17 until round 4, which gives the two reveal steps
  // expected in the report.
  for (int index = 0; index < 20; ++index) EditTile(index, kLetters[index], index == 3 ? "2" : index == 17 ? "4" : "");
  Fill("rules/target/field", "40");
  Click("rules/points/toggle");
  const std::string line = Export();
  EXPECT_EQ(line, kLetters + ",3|17,2|4,40,0,1");
  EXPECT_TRUE(game::GeneratedLevelData::FromCsv(line));
  EXPECT_THAT(TextOf("report/scroll/text"),
              testing::ContainsRegex("words\n\n<b>Letter Reveal Analysis:</b>\nStep 0 [0-9/]+ \\(R\\)\n"
                                     "Step 1 [0-9/]+ \\(E\\)\nStep 2 [0-9/]+ \n$"));
  EXPECT_EQ(FindNode("grid").Child(4).WorldPosition().y, FindNode("grid").Child(0).WorldPosition().y);
  EXPECT_LT(FindNode("grid").Child(5).WorldPosition().y, FindNode("grid").Child(0).WorldPosition().y);

  // Dirties the letter, round, goal and points rule, so loading the first line has to reset them
  // all. Under goal 2 the exported target is 0.
  EditTile(9, 'z', "7");
  Choose("rules/goal/field", 2);
  Click("rules/points/toggle");
  EXPECT_THAT(Export(), EndsWith(",3|9|17,2|7|4,0,2,0"));
  LoadIntoEditor(line);
  EXPECT_EQ(Export(), line);

  const std::string larger = "marketsoilundchepagbyrtfeswion,29,1,5,1,0";
  LoadIntoEditor(larger);
  // A line that cannot be read is logged and leaves the loaded level as it was.
  LoadIntoEditor("nonsense");
  EXPECT_THAT(TextOf("log/scroll/text"), EndsWith("Expecting 6 comma separators! Unsuccessful Import\n"));
  EXPECT_EQ(Export(), larger);
}

TEST_F(Editor, AnExportSaysWhatIsMissing) {
  EXPECT_EQ(Export(), "can't export level, rows = 0\n");
  Choose("rules/size/field", 2);
  EXPECT_THAT(Export(), testing::StartsWith("can't export level, target score = 0"));
  Fill("rules/target/field", "300");
  EditTile(24, 'a', "3");
  EXPECT_EQ(TextOf("board/count"), "<color=red>1/25</color>");
  // One of 25 tiles is filled, and with size and target now set the 24 empty ones are what remains
  // to report.
  EXPECT_EQ(Export(), "can't export level, empty tiles = 24\n");
  Choose("rules/size/field", 0);
  EXPECT_EQ(Export(), "can't export level, no size is chosen\n");

  LoadIntoEditor(kLetters + ",,,0,3,0");
  EXPECT_EQ(Export(), kLetters + ",,,0,3,0");
  Fill("rules/target/field", "300");
  // Emptying the field does not reset the target: 300 is still exported.
  Fill("rules/target/field", "");
  EXPECT_EQ(Export(), kLetters + ",,,300,3,0");
}

}  // namespace
}  // namespace tessaly::level_tools
