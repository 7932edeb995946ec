/*
 * Plays matches from start to finish through the pointer and checks that screen, stored profile
 * and reported results agree. The whole-match test runs each goal under both rule sets and
 * inspects the board at every player turn; the turn-loop tests stop, disturb or corner a match at
 * chosen moments. Stored data is fetched anew through the service, so it follows a relaunch, and
 * the host returned on opening a match collects the endings and the result. The result has to be
 * used once a match is over, because the stored match is deleted then.
 */
#include "engine/text/label.h"
#include "game/match/game_ui_locker.h"
#include "game/match/match.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/tiles/letter_reveal_view.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {
namespace {

using namespace game_screen;
using game::GameUiLockType;

const std::vector<std::string> kBothEndings{"completed", "win"};

std::shared_ptr<game::MatchProfileData> Stored() {
  return PlatformTest::Service<game::MatchProfileManager>().MatchProfileData();
}

// Parses the counter's label. Text that is not a number makes stoi throw, which fails the test as
// well.
int ShownScore(game::PlayerId player) {
  return std::stoi(CurrentField().CountersView().GetMainCounterRect(player)->GetComponent<engine::Label>()->Text());
}

// At rest means that the order of cells equals the order of slots, each tile is a child of its own
// slot, and it sits there at full size. Position gets a small tolerance because it is the end of a
// movement; scale must match exactly.
void ExpectEveryTileAtRest() {
  const CellList& cells = CurrentField().Board().Cells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const engine::Node& tile = cells[i]->GetNode();
    const CellHolder& slot = cells[i]->HolderParent();
    EXPECT_EQ(slot.GetNode().SiblingIndex(), static_cast<int>(i));
    EXPECT_EQ(tile.Parent(), &slot.GetNode());
    EXPECT_LT(Distance(tile.AnchoredPosition(), slot.CellAnchoredPosition()), 0.01f);
    EXPECT_EQ(tile.Scale(), engine::Vec2::Uniform(1));
  }
}

struct Goal {
  const char* name;
  const char* level;
};
// The fields are letters, hidden positions, their countdowns, target, goal and points rule. In the
// first level tiles 6 and 18 are hidden, for 1 and 4 moves, and the target is 40.
constexpr Goal kGoals[] = {{"Score", "bradetlisonmekcaprtuyghes,6|18,1|4,40,0,1"},
                           {"Turns", "gentrasilodwupecmaht,,,3,1,1"},
                           {"NeutralTiles", "stareplindgocaumhets,7,2,0,2,0"},
                           {"ScoreOrNoWords", "stareplindgocaumhets,,,25,3,0"}};

class WholeMatch : public MatchTest, public testing::WithParamInterface<std::tuple<Goal, bool>> {};

TEST_P(WholeMatch, IsPlayedToItsEndByThePointerAndSettlesAfterEveryTurn) {
  const auto& [goal, isOldRules] = GetParam();
  Launch(isOldRules ? "1.1.9" : "");
  // The opponent opens the old-rules runs and the player the others, so both openings are covered.
  MatchHost& window = StartMatch(goal.level, isOldRules ? 2 : 1);
  // The body runs at the start of a player turn and PlayWord is the loop's step, so each check
  // sees the board after the opponent has answered. The round limit stops a match that never ends.
  for (WaitForPlayerTurn(); !CurrentMatch().IsGameCompleted(); PlayWord(FindWord())) {
    ASSERT_LT(Stored()->Round, 60);
    EXPECT_FALSE(CurrentMatch().GameUiLocker()->AnyFlyLockActive());
    ExpectEveryTileAtRest();
    EXPECT_EQ(ShownScore(1), Stored()->ScoreOf(1));
    EXPECT_EQ(ShownScore(2), Stored()->ScoreOf(2));
  }
  // Completion is reported first and the win later, within the eight seconds run below.
  EXPECT_EQ(window.endings, std::vector<std::string>{"completed"});
  RunSeconds(8);
  EXPECT_EQ(window.endings, kBothEndings);
  ExpectEveryTileAtRest();
  EXPECT_EQ(ShownScore(1), window.result->Player1Score);
  EXPECT_FALSE(Stored()->IsValid()) << "nothing may store the match again once it has been deleted";
}

INSTANTIATE_TEST_SUITE_P(, WholeMatch, testing::Combine(testing::ValuesIn(kGoals), testing::Bool()),
                         [](const auto& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) ? "OldRules" : "NewRules");
                         });

using TurnLoop = MatchTest;

TEST_F(TurnLoop, AMatchStoppedAtAnyMomentResumesAtTheStartOfATurn) {
  // Through the player's capture, the bot's taps, its capture, and into the next turn.
  for (double stop = 0; stop < 8; stop += 0.55) {
    SCOPED_TRACE(stop);
    StartMatch(Levels::kPlain);
    TapWord("hand");
    TapSubmit();
    RunSeconds(stop);
    Relaunch();

    const std::vector<std::string> words = *Stored()->Answers;
    // A stored match never sits between turns. With one word it is round 2 and the bot is to move;
    // with two it is round 3 and the player is.
    ASSERT_EQ(Stored()->Round, words.size() + 1);
    EXPECT_EQ(Stored()->ActivePlayer, words.size() == 1 ? 2 : 1);
    EXPECT_EQ(Stored()->ScoreOf(1), 4);
    // Each letter is worth a point here: "hand" gave 4, and the bot has either nothing yet or the
    // length of its word.
    EXPECT_EQ(Stored()->ScoreOf(2), words.size() == 1 ? 0 : static_cast<int>(words[1].size()));
    OpenStoredMatch();
    ExpectEveryTileAtRest();
    WaitForPlayerTurn();
    // Holds for every stop: either the bot still had to answer after reopening, or its answer was
    // already stored.
    EXPECT_EQ(Stored()->Round, 3);
  }
}

TEST_F(TurnLoop, TapsDuringTheBotsTurnDoNotJoinItsWord) {
  StartMatch(Levels::kPlain, 2);
  while (CurrentMatch().IsBot()) Tap(TileAt(22).HolderParent().GetNode());
  WaitForPlayerTurn();
  // A letter slipped in by the taps would have become part of the bot's first word, so the
  // dictionary is asked about it.
  EXPECT_TRUE(CurrentMatch().DictionaryManager().IsWordInDictionary(Stored()->Answers->at(0)));
  EXPECT_EQ(WordOnScreen(), "");
}

TEST_F(TurnLoop, ABotWithoutAWordLosesEvenAtNilAll) {
  // Nothing can be spelt from twenty q's and the bot is to move first, so it loses at 0 to 0.
  MatchHost& window = StartMatch("qqqqqqqqqqqqqqqqqqqq,,,20,0,0", 2);
  RunSeconds(2);
  EXPECT_TRUE(CurrentMatch().IsGameCompleted());
  EXPECT_EQ(window.endings, kBothEndings);
  EXPECT_EQ(window.result->WinStatus, WinStatus::Win);
}

TEST_F(TurnLoop, LeavingTheOpponentWithoutAWordShowsTheBannerAndWins) {
  game::MatchProfileData& match = StoreMatch("catqqqqqqqqqqqqqqqqq,,,50,3,0");
  // The chained assignment sets both fields to 1, making the three letters of "cat" the player's
  // own, unprotected tiles.
  for (const int own : {0, 1, 2}) match.Board[own].OwnerPlayerId = match.Board[own].ProtectionLevel = 1;
  // With 30 points for the opponent and a target of 50, the win cannot come from the score; it has
  // to come from the opponent having no word.
  match.SetScore(2, 30);
  MatchHost& window = OpenStoredMatch();
  PlayWord("cat");
  EXPECT_EQ(window.result->WinStatus, WinStatus::Win);

  RunUntil([] { return IsShown("no_more_moves"); });
  RunUntil([] { return !CurrentMatch().GameUiLocker()->IsLockActive(GameUiLockType::NoMoreMoves); });
  EXPECT_EQ(window.endings.size(), 1u);
  RunSeconds(2);
  EXPECT_EQ(window.endings, kBothEndings);
}

TEST_F(TurnLoop, ARefusedWordChangesNothing) {
  StartMatch(Levels::kPlain);
  PlayWord("hand");
  // Nothing entered, a word already played, and letters that form no word.
  for (const std::string_view word : {"", "hand", "kfw"}) {
    TapWord(word);
    TapSubmit();
    EXPECT_TRUE(IsShown("tooltip/bubble")) << word;
    EXPECT_EQ(Stored()->Round, 3);
    EXPECT_EQ(WordOnScreen(), word);
    RunSeconds(3.1);
    // Clears the refused letters; otherwise the next word would be added to them and the
    // comparison with the screen would fail.
    if (!word.empty()) Tap(FindNode("buttons/shuffle"));
    WaitForPlayerTurn();
  }
}

TEST_F(TurnLoop, EveryMoveIsReportedWithTheScoresBeforeIt) {
  StartMatch(Levels::kSmall);
  // Keeps hold of the match's own list, taken before play. It grows as words are played and can
  // still be read after the stored match has been deleted.
  const auto words = Stored()->Answers;
  PlayToEnd();
  RunFrames(2);
  const std::vector<AnalyticsEvent> moves = AnalyticsEvents("g_move");
  ASSERT_EQ(moves.size(), words->size());
  int scores[2] = {};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(moves[i]["word"], words->at(i));
    EXPECT_EQ(moves[i]["score"], std::to_string(scores[0]));
    EXPECT_EQ(moves[i]["bot_score"], std::to_string(scores[1]));
    // Added after the checks, because an event carries the scores before its move. Even moves are
    // the player's and odd ones the bot's: if the first word has 4 letters, event 0 says 0 and 0,
    // event 1 says 4 and 0.
    scores[i % 2] += static_cast<int>(words->at(i).size());

    std::size_t position = 0;
    for (const std::string key :
         {"whose_move", "locked_cells_final", "score", "bot_score", "word", "delta_score_user", "delta_score_bot",
          "light_red_count", "red_count", "light_blue_count", "blue_count", "letters_drag", "letters_tap"}) {
      // Each search starts where the last key was found, so the keys must come in this order. The
      // leading quote keeps "score" from matching inside "bot_score".
      position = moves[i].json.find('"' + key + "\":", position);
      ASSERT_NE(position, std::string::npos) << key << " in " << moves[i].json;
    }
  }
}

// A padlock with one move left opens with the move that brings it to 0: its badge shows "0" for a moment while the
// word's tiles fly home, then the lock opens and the tile turns, and the opponent's first tap waits for the board.
TEST_F(TurnLoop, APadlockAtItsLastMoveOpensBeforeTheOpponentsFirstTap) {
  constexpr int kLastMove = 26;
  StartMatch("txfchesaikidlnibehpbvtceyauanp,26|11,1|4,36,3,1");
  ASSERT_TRUE(TileAt(kLastMove).RevealView());
  EXPECT_EQ(TileAt(kLastMove).RevealView()->GetNode().GetComponentInChildren<engine::Label>()->Text(), "1");
  TapWord(FindWord(Skill::Weak));
  TapSubmit();
  bool wasZero = false;
  bool isDeckEmptied = false;
  // The player's own letters are still on screen at first, so the loop waits until they have gone
  // and only then takes new letters as the opponent's first tap.
  for (int frame = 0; !isDeckEmptied || WordOnScreen().empty(); ++frame) {
    ASSERT_LT(frame, 60 * 20) << "the opponent never tapped";
    const auto& badge = TileAt(kLastMove).RevealView();
    // Sticky, since the "0" lasts only a moment and the badge itself disappears once the lock
    // opens.
    if (badge) wasZero |= badge->GetNode().GetComponentInChildren<engine::Label>()->Text() == "0";
    RunFrames(1);
    isDeckEmptied |= WordOnScreen().empty();
  }
  ASSERT_TRUE(CurrentMatch().IsBot());
  EXPECT_TRUE(wasZero) << "the badge counts down to 0 before it opens";
  EXPECT_FALSE(TileAt(kLastMove).RevealView()) << "open by the opponent's first tap";
  EXPECT_FALSE(TileAt(kLastMove).IsRevealEnabled());
}

}  // namespace
}  // namespace tessaly::test
