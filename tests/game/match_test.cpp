/*
 * Plays matches through the real services, from a stored level to the end, under the rules of old
 * and new installs. The tests store a match, may alter its record, and then open it; changes to
 * the record must come before OpenMatch. PlayTurn makes a full turn including the save, whereas
 * Play on the match changes it in memory alone. The installed version given to Launch selects the
 * rules, so it has to be settled first.
 */
#include <set>

#include "base/format.h"
#include "engine/device/shared_random.h"
#include "game/saving/match_profile_manager.h"
#include "support/game/game_test.h"

namespace tessaly::game {
namespace {

using namespace test;
using Matches = GameTest;

// Positions count from 0 in this string: "roll" is 13, 2, 8, 24 and "trip" is 0, 13, 21, 4.
const std::string kTutorial = "thompandlescurbgewayfiksl";

struct Rules {
  const char* installVersion;
  int winCondition;
};

struct WholeMatches : GameTest, testing::WithParamInterface<Rules> {};

// Lets both sides choose words until the match ends, checking each move before it is played.
// Afterwards, the state has to fit the win condition.
TEST_P(WholeMatches, EndAndUseOnlyNewWordsFromTheBoard) {
  Launch(GetParam().installVersion);
  const int condition = GetParam().winCondition;
  // Condition 1 counts turns, so the target of 4 means four for each side and eight rounds in all;
  // for the others it is 16.
  const int target = condition == 1 ? 4 : 16;
  for (const int seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    engine::SeedSharedRandom(seed);
    // The four seeds cover the four pairings of letter points on or off with first player 1 or 2,
    // since seed / 3 is 0 for 1 and 2, and 1 for 3 and 4.
    StoreNewMatch(base::Format("clearstonimdupegahtb,6|13,1|4,{0},{1},{2}", target, condition, seed % 2), 1 + seed / 3);
    const auto match = OpenMatch();
    while (!match->IsGameCompleted()) {
      // Under the old rules the last neutral tile goes only by chance, which can take hundreds of moves.
      ASSERT_LT(match->Round(), 2000);
      const BotAnswer answer = ChooseWord(*match).value();
      ASSERT_EQ(match->Dictionary().IsAnswerValid(answer.Answer), DictionaryCheckResult::Valid) << answer.Answer;
      ASSERT_EQ(Spell(answer.Cells), answer.Answer);
      // A set drops repeats, so equal sizes mean that no tile is used twice in one word.
      ASSERT_EQ(std::set(answer.Cells.begin(), answer.Cells.end()).size(), answer.Cells.size());
      for (const Tile& tile : answer.Cells) ASSERT_TRUE(tile->IsPlayable(match->ActivePlayer()));
      PlayTurn(*match, answer.Cells);
    }
    if (condition == 1) {
      EXPECT_EQ(match->Round(), 2 * target);
    } else {
      // A match can also end short of its goal, but only under condition 3 and when no word is
      // left.
      EXPECT_TRUE(match->Goal().LevelProgress() == 1 || (condition == 3 && !match->PossibleWords().HasWords()));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, WholeMatches,
                         testing::Values(Rules{"1.1.9", 0}, Rules{"1.1.9", 1}, Rules{"1.1.9", 2}, Rules{"1.1.9", 3},
                                         Rules{"1.2.0", 0}, Rules{"1.2.0", 1}, Rules{"1.2.0", 2}, Rules{"1.2.0", 3}));

TEST_F(Matches, TheTutorialPlaysHandRollStepTrip) {
  Launch();
  StoreNewMatch(kTutorial + ",,,20,3,0", 2);
  const auto match = OpenMatch();
  EXPECT_EQ(PlayTurn(*match, match->ChooseBotAnswer(true)->Cells).Word, "hand");
  EXPECT_EQ(PlayTurn(*match, TilesAt(*match, {13, 2, 8, 24})).Word, "roll");
  EXPECT_EQ(PlayTurn(*match, match->ChooseBotAnswer(true)->Cells).Word, "step");
  const Tiles trip = TilesAt(*match, {0, 13, 21, 4});
  // The T went to the bot with "step", so "trip" takes two of its tiles, T and P, and uses the R
  // of "roll" a second time.
  EXPECT_EQ(trip[0]->OwnerPlayerId(), 2);
  EXPECT_EQ(PlayTurn(*match, trip).Word, "trip");

  // Taking a tile from the other side first makes it neutral. The R, captured twice by the same
  // player, is now closed to the bot.
  EXPECT_FALSE(trip[0]->BelongsToPlayer() || trip[3]->BelongsToPlayer());
  EXPECT_FALSE(trip[1]->CanBeUsed(2));
  EXPECT_FALSE(match->IsGameCompleted());
  EXPECT_EQ(match->Dictionary().IsAnswerValid(match->ChooseBotAnswer(true)->Answer), DictionaryCheckResult::Valid);
}

TEST_F(Matches, ANewManagerReadsBackEveryMove) {
  Launch();
  StoreNewMatch(kTutorial + ",3|7,2|5,40,3,1");
  // The turn is played in the loop's condition, so the body compares after each move that leaves
  // the match open.
  for (const auto match = OpenMatch(); !PlayTurn(*match, ChooseWord(*match)->Cells).IsGameCompleted;) {
    // The second manager reads from storage, so pending writes have to land first.
    FinishWrites();
    EXPECT_EQ(MatchProfileManager(Storage()).MatchProfileData()->ToString(), match->ToDto().ToString());
  }
}

TEST_F(Matches, AMoveReachesTheFileOnlyWithItsSnapshotAndResumesAfterARestart) {
  Launch();
  StoreNewMatch(kTutorial + ",,,20,3,0");
  auto match = OpenMatch();
  PlayTurn(*match, TilesAt(*match, {13, 2, 8, 24}));
  const std::string saved = match->ToDto().ToString();
  // Play alone saves nothing, so this move must be gone after the restart. The match then stands
  // after "roll", with the bot to move.
  match->Play(ChooseWord(*match)->Cells);
  match.reset();

  Relaunch();
  match = OpenMatch();
  EXPECT_EQ(match->ToDto().ToString(), saved);
  EXPECT_TRUE(match->IsBot());
  EXPECT_EQ(match->Dictionary().IsAnswerValid("roll"), DictionaryCheckResult::Existing);
}

/// T is neutral, H the human's, O the bot's and M the human's for good: worth 1, 3, 1 and 3.
MoveResult PlayMothOverOwnedTiles() {
  StoreNewMatch(kTutorial + ",,,99,0,1");
  // A reference into the stored record, so the owners are in place when OpenMatch reads it. Each
  // entry gives the letter, the owner and how often it was captured.
  auto& board = GameTest::Service<MatchProfileManager>().MatchProfileData()->Board;
  board[1] = {u'h', 1, 1};
  board[2] = {u'o', 2, 1};
  board[3] = {u'm', 1, 2};
  const auto match = OpenMatch();
  return match->Play(TilesAt(*match, {3, 2, 0, 1}));
}

TEST_F(Matches, TheNewRulesScoreEveryTile) {
  Launch();
  const MoveResult move = PlayMothOverOwnedTiles();
  // All four tiles count: 3 for M, 1 for O, 1 for T and 3 for H. Captures keep the order of the
  // word, so entry 1 is the O.
  EXPECT_EQ(std::pair(move.Player1Score, move.Player2Score), std::pair(8, 0));
  EXPECT_EQ(move.Captures[1].Before.OwnerPlayerId(), 2);
}

TEST_F(Matches, TheOldRulesScoreNeutralAndLockingTilesAndTakeFromTheOpponent) {
  Launch("1.1.9");
  const MoveResult move = PlayMothOverOwnedTiles();
  // T brings 1 and H, now locked, brings 3. M was already locked and adds nothing, and the O costs
  // the bot its 1 point.
  EXPECT_EQ(std::pair(move.Player1Score, move.Player2Score), std::pair(4, -1));
}

TEST_F(Matches, TheLastMoverWinsWhenTheOtherSideHasNoWordLeft) {
  Launch();
  // After the bot's "ox" the human has "qi" at best: the E is about to show, and the Q is locked.
  for (const PlayerId ownerOfQ : {1, 2}) {
    StoreNewMatch("oxqijjjjjjjjjjjjjjje,19,1,99,3,0", 2);
    const auto record = Service<MatchProfileManager>().MatchProfileData();
    record->Board[2] = {u'q', ownerOfQ, 2, 0, CellType::Captured};
    *record->Answers = {"oi", "io", "xi", "jo"};
    // Puts the human far ahead, so the bot's win comes from moving last and not from points.
    record->SetScore(1, 50);
    const auto match = OpenMatch();
    const MoveResult move = PlayTurn(*match, TilesAt(*match, {0, 1}));
    EXPECT_EQ(match->Winner(), ownerOfQ == 2 ? std::optional<PlayerId>(2) : std::nullopt);
    EXPECT_EQ(move.Reveals.size(), ownerOfQ == 2 ? 0 : 1);
  }
}

TEST_F(Matches, ATileOutsideTheAlphabetMakesNoWord) {
  Launch();
  StoreNewMatch("THOMPANDLESCURBGEWéя,,,20,3,1", 2);
  const auto match = OpenMatch();
  EXPECT_FALSE(match->ChooseBotAnswer(false));
  EXPECT_FALSE(match->Hint());
  // The bot is to move, so giving up hands the win to player 1.
  match->Resign();
  EXPECT_EQ(match->Winner(), 1);
}

TEST_F(Matches, AStoredMatchWithUnknownPartsStillPlays) {
  Launch();
  StoreNewMatch(kTutorial + ",,,20,0,0", 2);
  const auto record = Service<MatchProfileManager>().MatchProfileData();
  // Parts that are absent or have unknown values are replaced on opening: the win condition by
  // Default and the bot type by Tight.
  record->Scores = nullptr;
  record->WinCondition = WinCondition{9};
  record->BotProfilesData[2].BotType = BotType{77};
  const auto match = OpenMatch();
  EXPECT_EQ(match->Goal().WinCondition(), WinCondition::Default);
  EXPECT_EQ(match->ToDto().BotProfilesData.at(2).BotType, BotType::Tight);
  const MoveResult move = PlayTurn(*match, ChooseWord(*match)->Cells);
  // Without letter points, and with every tile neutral, a word is worth its length.
  EXPECT_EQ(move.Player2Score, std::ssize(move.Word));
}

TEST_F(Matches, AHintLastsForItsRoundAndAShuffleKeepsTheTiles) {
  Launch();
  StoreNewMatch(kTutorial + ",,,99,1,0");
  const auto match = OpenMatch();
  const Tiles before = match->Board().Cells();
  match->Board().Shuffle();
  // The tiles are compared as pointers: the order differs, but the board holds the very same
  // objects.
  EXPECT_NE(match->Board().Cells(), before);
  EXPECT_THAT(match->Board().Cells(), testing::UnorderedElementsAreArray(before));

  const BotAnswer hint = match->Hint().value();
  EXPECT_FALSE(match->IsHintEnabled());
  PlayTurn(*match, hint.Cells);
  // One side has moved, so the round is not over; the hint becomes available again after the other
  // side's turn.
  EXPECT_EQ(Service<MatchProfileManager>().Progress(), 0);
  PlayTurn(*match, ChooseWord(*match)->Cells);
  EXPECT_TRUE(match->IsHintEnabled());
}

}  // namespace

}  // namespace tessaly::game
