/*
 * Follows the score panels, progress bars, flags and verdict through matches opened from a
 * prepared record. A test stores a record with a win condition and target, edits its scores or
 * cells, and then opens it, so play can start close to the moment of interest. After a submitted
 * word, the checks step through the animation in fractions of a second. Their order and delays
 * matter, because each wait continues from the previous one.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "game/match/game_ui_locker.h"
#include "game/saving/match_profile_data.h"
#include "game_screen/match/game_manager.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::game_screen {
namespace {

using namespace test;
using game::WinCondition;

class Counters : public MatchTest {
 protected:
  // Returns the stored record by reference, so a test can go on editing scores and cells. The
  // edits are made before OpenStoredMatch, which starts the match from that record.
  game::MatchProfileData& Store(WinCondition condition, std::uint8_t target, game::PlayerId firstPlayer = 1) {
    game::MatchProfileData& record = StoreMatch(Levels::kPlain, firstPlayer);
    record.WinCondition = condition;
    record.ScoreToWin = target;
    return record;
  }

  static void Submit(std::string_view word) {
    TapWord(word);
    TapSubmit();
  }
  static bool IsMarked(const std::string& side) {
    return FindComponent<engine::Image>(side + "/border").GetColor().a > 0;
  }
  /// 1 where the bar reaches the target.
  static float Progress(const std::string& bar) {
    // A full bar covers half of the shared width, hence the factor of 2. With bars 300 wide, a bar
    // of 37.5 gives 0.25, the value expected for 5 points of 20.
    return 2 * FindNode("bars/" + bar).Size().x / FindNode("bars").Size().x;
  }
  static float VerdictAlpha() { return FindComponent<engine::CanvasGroup>("verdict").Alpha(); }
};

TEST_F(Counters, EveryPanelMarksTheSideToMoveFromTheStart) {
  for (const auto condition : {WinCondition::Default, WinCondition::Turns, WinCondition::NeutralTiles,
                               WinCondition::DefaultConstantCaptured}) {
    for (const game::PlayerId first : {1, 2}) {
      Store(condition, 20, first);
      OpenStoredMatch();
      EXPECT_EQ(IsMarked("player"), first == 1) << base::EnumName(condition);
      EXPECT_EQ(IsMarked("opponent"), first == 2) << base::EnumName(condition);
    }
  }
}

TEST_F(Counters, AScoreAndItsBarWaitForThePointsToArrive) {
  Store(WinCondition::Default, 20);
  OpenStoredMatch();
  EXPECT_FALSE(IsShown("player/extra"));
  TapWord("candy");
  EXPECT_EQ(TextAt("player/extra/text"), "+5");

  TapSubmit();
  EXPECT_FALSE(IsShown("player/extra"));
  // Half a second after submitting, the points are still on their way, so neither the number nor
  // the bar may have changed.
  RunSeconds(0.5);
  EXPECT_EQ(TextAt("player/score"), "0");
  EXPECT_EQ(Progress("blue"), 0);

  RunSeconds(0.3);
  // At about 0.8 seconds the changed score is at the peak of its pulse; by 1.1 seconds it has
  // settled at normal size.
  EXPECT_NEAR(FindNode("player/score").Scale().x, 1.2f, 0.001f);
  EXPECT_EQ(FindNode("opponent/score").Scale().x, 1) << "an unchanged score does not pulse";

  RunSeconds(0.3);
  EXPECT_EQ(TextAt("player/score"), "5");
  EXPECT_EQ(FindNode("player/score").Scale().x, 1);
  EXPECT_NEAR(Progress("blue"), 0.25f, 0.001f);
}

TEST_F(Counters, TheOldRulesPreviewTheOpponentsLoss) {
  Launch("1.1.9");
  game::MatchProfileData& record = Store(WinCondition::Default, 20);
  // Giving each tile to the opponent with protection 1 lets the three letters of THE preview a
  // loss of 3 under this launch version.
  for (game::CellData& cell : record.Board) {
    cell.OwnerPlayerId = 2;
    cell.ProtectionLevel = 1;
  }
  OpenStoredMatch();
  TapWord("the");
  EXPECT_EQ(TextAt("opponent/extra/text"), "-3");
}

TEST_F(Counters, AWinningWordLightsTheBarAndThenRaisesTheFlag) {
  // Starting from 16, CAN previews 19 and stays below the target of 20. The two further letters
  // bring it to 21, and the glow appears before anything is submitted.
  Store(WinCondition::Default, 20).SetScore(1, 16);
  OpenStoredMatch();
  TapWord("can");
  EXPECT_FALSE(IsShown("blue/glow"));
  TapWord("dy");
  EXPECT_TRUE(IsShown("blue/glow"));

  TapSubmit();
  EXPECT_FALSE(IsShown("blue/glow"));
  // The flag waits for the bar: it is still hidden 0.9 seconds after submitting and up at 1.15.
  RunSeconds(0.9);
  EXPECT_FALSE(IsShown("blue_flag"));
  RunSeconds(0.25);
  EXPECT_TRUE(IsShown("blue_flag") && IsShown("blue/tip"));
  EXPECT_FALSE(IsShown("red_flag") || IsShown("blue_flag/sparks"));
  EXPECT_NEAR(Progress("blue"), 1, 0.001f) << "21 of 20 stops at the target";
  EXPECT_EQ(FindComponent<engine::Canvas>("bars").SortingOrder(), -2);

  RunSeconds(0.5);
  EXPECT_TRUE(IsShown("blue_flag/sparks"));
  const auto& flag = FindComponent<engine::Image>("blue_flag");
  const auto waving = flag.GetSprite();
  RunFrames(20);
  EXPECT_NE(flag.GetSprite(), waving);
  RunFrames(20);
  // The sprite differs after 20 frames and is the same again after 40, so 40 frames hold a whole
  // number of wave cycles.
  EXPECT_EQ(flag.GetSprite(), waving) << "the wave loops without rising again";
}

TEST_F(Counters, RunningOutOfWordsHoldsTheMatchForTheBannerTheBarAndTheFlag) {
  game::MatchProfileData& record = Store(WinCondition::DefaultConstantCaptured, 60);
  record.SetScore(2, 40);
  // Rewrites the tiles as captured but keeps their letters, so words can still be spelled on the
  // board.
  for (game::CellData& cell : record.Board) cell = {cell.Character, 1, 2, 0, game::CellType::Captured};
  OpenStoredMatch();
  EXPECT_FALSE(IsShown("no_more_moves"));

  Submit("roll");
  RunSeconds(1.3);
  EXPECT_TRUE(IsShown("no_more_moves"));
  // While the banner is up the bar has to stay low, though the match is already decided. It fills
  // after the banner has gone.
  EXPECT_LT(Progress("blue"), 0.1f);
  EXPECT_EQ(AnalyticsEvents("g_screen").back()["screen"], "no_moves_tooltip");

  RunUntil([] { return IsShown("blue_flag"); });
  EXPECT_FALSE(IsShown("no_more_moves"));
  EXPECT_NEAR(Progress("blue"), 1, 0.01f) << "the last mover wins, though behind on points";
  // The lock outlasts the banner and is still held when the flag appears. It must be released
  // within the next 0.35 seconds.
  EXPECT_TRUE(CurrentMatch().GameUiLocker()->IsLockActive(game::GameUiLockType::NoMoreMoves));
  RunSeconds(0.35);
  EXPECT_FALSE(CurrentMatch().GameUiLocker()->IsLockActive(game::GameUiLockType::NoMoreMoves));
}

TEST_F(Counters, TheTurnAdvancesOnceBothSidesHaveMovedAndGivesWayToTheVerdict) {
  Store(WinCondition::Turns, 2).SetScore(2, 50);
  OpenStoredMatch();
  EXPECT_EQ(TextAt("count/limit"), "of 2 turns");
  Submit("roll");
  // The mark has passed to the opponent but the turn is half done, so the counter stays at 1 until
  // the player's next turn.
  RunUntil([] { return IsMarked("opponent"); });
  RunSeconds(0.6);
  EXPECT_EQ(TextAt("count/turn"), "1");
  WaitForPlayerTurn();
  RunSeconds(0.6);
  EXPECT_EQ(TextAt("count/turn"), "2");

  // The stored 50 points for the opponent decide the match once both turns are used up, hence the
  // defeat and the red flag.
  PlayToEnd();
  RunSeconds(0.7);
  EXPECT_EQ(TextAt("verdict/text"), "Defeat");
  EXPECT_EQ(VerdictAlpha(), 1);
  EXPECT_TRUE(IsShown("red_flag"));
}

TEST_F(Counters, TheNeutralTilesCountDownAndATieHasNoVerdict) {
  game::MatchProfileData& record = Store(WinCondition::NeutralTiles, 0);
  record.SetScore(2, 3);
  for (game::CellData& cell : record.Board) {
    // Captures the tiles whose letter is not in TOY for the opponent, which leaves the three
    // neutral tiles the counter shows.
    if (std::u16string_view(u"toy").find(cell.Character) == std::u16string_view::npos) {
      cell = {cell.Character, 2, 2, 0, game::CellType::Captured};
    }
  }
  OpenStoredMatch();
  EXPECT_EQ(TextAt("tile/number"), "3");

  Submit("toy");
  RunSeconds(1.2);
  // TOY takes the last three tiles and brings the player level with the opponent's stored 3
  // points. The checks below rely on the tie, so the test stops here without it.
  ASSERT_EQ(Window().result.value().WinStatus, WinStatus::Tie);
  EXPECT_EQ(TextAt("tile/number"), "0");
  EXPECT_EQ(FindNode("tile/number").Scale().x, 1);
  EXPECT_EQ(VerdictAlpha(), 0);
  EXPECT_FALSE(IsShown("blue_flag") || IsShown("red_flag"));
}

}  // namespace
}  // namespace tessaly::game_screen
