/*
 * Checks the way from a level's line of text to a match: parsing, the stricter test for shipping,
 * the new match, the bot's difficulty and the catalog that picks a set of levels. A line has six
 * fields: letters, hidden cells, their rounds, target, win condition and whether letter points
 * count. The first tests need no running game; those on the catalog launch it, because the active
 * set depends on the remote config and the installed version.
 */
#include "game/levels/bot_difficulty_provider.h"
#include "game/levels/level_parser.h"
#include "game/levels/levels_catalog_provider.h"
#include "game/match/new_match.h"
#include "support/game/game_test.h"

namespace tessaly::game {
namespace {

using Levels = test::GameTest;

// Twenty different letters, so the valid positions on this board are 0 to 19.
const std::string kLetters = "abcdefghijklmnopqrst";

TEST(LevelParser, ReadsALineAndWritesItBack) {
  const std::string line = "ABCDEFGHIJKLMNOPQRST,3|19,2|4,30,1,1";
  // Spaces and the carriage return around the line are dropped, so ToCsv gives back the bare line.
  const GeneratedLevelData level = GeneratedLevelData::FromCsv("  " + line + " \r").value();
  EXPECT_EQ(level, (GeneratedLevelData{"ABCDEFGHIJKLMNOPQRST", {3, 19}, 30, WinCondition::Turns, true, {2, 4}}));
  EXPECT_EQ(level.ToCsv(), line);
}

TEST(LevelParser, NamesTheFirstFault) {
  const std::pair<std::string, std::string> cases[] = {
      {" ", ""},
      {kLetters + ",,,1,0", "Expecting 6 comma separators! Unsuccessful Import"},
      {kLetters + "u,,,1,0,0", "Level " + kLetters + "u not valid! Unsuccessful Import."},
      {"abcdefghijklmnopqrs1,,,1,0,0", "Level abcdefghijklmnopqrs1 not valid! Unsuccessful Import."},
      {kLetters + ",1|20,1|1,1,0,0", "Letter Reveal 1|20 not valid! Unsuccessful Import."},
      {kLetters + ",1,256,1,0,0", "Letter Reveal Rounds 256 not valid! Unsuccessful Import."},
      {kLetters + ",,,-1,0,0", "Score to win cannot be parsed. Unsuccessful Import."},
      {kLetters + ",,,1,4,0", "Win condition cannot be parsed. Unsuccessful Import."},
      {kLetters + ",,,1,0,true", "Points enabled cannot be parsed. Unsuccessful Import."},
  };
  for (const auto& [line, expected] : cases) {
    // Starts with old text to show that it is overwritten, even by the empty message of a blank
    // line.
    std::string message = "stale";
    EXPECT_FALSE(LevelParser::TryParseLevel(line, message)) << line;
    EXPECT_EQ(message, expected);
  }
}

// Parsing is more lenient than shipping. A target of 0 passes with win condition 2 but not with 3;
// two hidden cells with one round, or a capital letter, parse and are still refused here.
TEST(LevelParser, SomeLevelsParseAndStillMustNotShip) {
  const auto fault = [](const std::string& line) {
    return LevelParser::FindShippingFault(GeneratedLevelData::FromCsv(line).value());
  };
  EXPECT_EQ(fault(kLetters + ",,,0,2,0"), "");
  EXPECT_NE(fault(kLetters + ",,,0,3,0"), "");
  EXPECT_NE(fault(kLetters + ",1|2,1,9,0,0"), "");
  EXPECT_NE(fault("Abcdefghijklmnopqrst,,,9,0,0"), "");
}

TEST(NewMatch, AMissingRoundCountsAsZero) {
  // The rounds go to the cells in order: cell 3 waits 2, cell 1 waits 4, and cell 7 has none left
  // and gets 0. It therefore starts open, and two locked cells remain.
  const GeneratedLevelData level = GeneratedLevelData::FromCsv("tsrqponmlkjihgfedcba,3|1|7,2|4,30,0,0").value();
  EXPECT_EQ(level.ToCsv(), "tsrqponmlkjihgfedcba,3|1|7,2|4|0,30,0,0");
  const MatchProfileData match = NewMatch(level, 1, {});
  EXPECT_EQ(match.Board[1].RevealRounds, 4);
  EXPECT_EQ(match.Board[7].Type, CellType::Default);
  EXPECT_EQ(match.AnalyticsData->StartingLockedCells, 2);
  // Open letters come first and locked ones after the dash, each group sorted. Cells 3 and 1 hold
  // q and s, while the m of cell 7 stays among the open ones.
  EXPECT_EQ(match.AnalyticsData->Letters, "abcdefghijklmnoprt-qs");
}

// The gentler types with _3 apply to 0, 1 or 2 levels won, and only with isNew set: without it,
// even 0 wins give the plain type. Entry 2 is the bot's.
TEST(BotDifficultyProvider, IsGentleForThreeLevels) {
  const auto type = [](int won, bool points, bool isNew) {
    return BotDifficultyProvider::NewLevelProfiles(won, points, isNew).at(2).BotType;
  };
  EXPECT_EQ(type(2, false, true), BotType::Tight_3);
  EXPECT_EQ(type(3, false, false), BotType::Tight);
  EXPECT_EQ(type(0, true, false), BotType::TightLetterPoints);
  EXPECT_EQ(type(2, true, true), BotType::TightLetterPointsNew_3);
  EXPECT_EQ(type(3, true, true), BotType::TightLetterPointsNew);
}

TEST_F(Levels, RemoteKeysSwitchTheBalanceAndInvalidOnesAreReported) {
  Launch();
  auto& levels = Service<LevelsCatalogProvider>();
  EXPECT_EQ(levels.ActiveBalanceId(), 3);
  // Both keys are valid, and the more specific one wins over level_balance_id.
  SetRemoteConfig(R"({"levels_3_balance_id": 2, "level_balance_id": 1})");
  EXPECT_EQ(levels.ActiveBalanceId(), 2);
  EXPECT_THAT(Problems(), testing::IsEmpty());
  SetRemoteConfig(R"({"levels_3_balance_id": 40})");
  // There is no set 40, so the default returns and the key is reported.
  EXPECT_EQ(levels.ActiveBalanceId(), 3);
  EXPECT_THAT(Problems(), testing::ElementsAre("game config invalid_value levels_3_balance_id"));

  // Set ids start at 1 and levels at 0, so the level count is the first index without a level.
  for (int id = 1; id <= levels.BalancesCount(); ++id) {
    EXPECT_EQ(levels.GetLevel(GameMode::Default, id, 0)->ToCsv(), "thompandlescurbgewayfiksl,,,20,3,0");
    EXPECT_TRUE(levels.IsLevelExists(id, GameConstants::LoopLevelId));
    EXPECT_FALSE(levels.GetLevel(GameMode::Default, id, levels.LevelsForBalance(id)));
  }
  EXPECT_FALSE(levels.GetLevel(GameMode::Default, 0, 0));
}

TEST_F(Levels, AnOldInstallInTheTestGroupReadsItsOwnKey) {
  // Both balance ids are 0 and so invalid, but only levels2_balance_id is reported, which shows
  // that this install never reads the general key.
  SetRemoteConfig(R"({"levels2_enabled": 1, "levels2_balance_id": 0, "level_balance_id": 0})");
  Launch("1.1.9");
  auto& levels = Service<LevelsCatalogProvider>();
  EXPECT_EQ(levels.GetLevel(GameMode::Default, levels.ActiveBalanceId(), 0)->WinCondition, WinCondition::Default);
  EXPECT_THAT(Problems(), testing::ElementsAre("game config invalid_value levels2_balance_id"));
}

}  // namespace

}  // namespace tessaly::game
