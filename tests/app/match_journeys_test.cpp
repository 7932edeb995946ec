#include <gmock/gmock.h>

#include <set>

#include "base/format.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/screen_camera.h"
#include "engine/input/input.h"
#include "game/board/tile_state.h"
#include "game/match/game_ui_locker.h"
#include "game/match/match.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/window/game_window_components_provider.h"
#include "platform/ads/ads_manager.h"
#include "presentation/localization/localization_controller.h"
#include "support/app/journey_test.h"
#include "support/game/match_driver.h"
#include "support/game_screen/match_test.h"
#include "support/game_screen/tutorial_test.h"
#include "ui/buttons/zor_button.h"

namespace tessaly::shell {
namespace {

using namespace test;
using game_screen::WinStatus;
using testing::ElementsAre;
using testing::IsEmpty;

class MatchJourneys : public JourneyTest {
 public:
  static game::GameProfileManager& Profile() { return Service<game::GameProfileManager>(); }
  static game::MatchProfileManager& Stored() { return Service<game::MatchProfileManager>(); }

  void StartPlainLevel() {
    BootToMenu();
    StoreNewMatch(Levels::kPlain);
    StartLevel();
  }

  /// Board, scores and turn, as the running match has them.
  static std::string Position() {
    const game::MatchProfileData match = CurrentMatch().ToDto();
    std::string text = base::Format("{0}:{1} round {2} side {3} ", match.ScoreOf(1), match.ScoreOf(2), match.Round,
                                    match.ActivePlayer);
    for (const auto& cell : CurrentField().Board().Cells()) {
      text += cell->State()->Character();
      text += cell->State()->BelongsToPlayer() ? '*' : ' ';
    }
    return text;
  }

  static std::vector<std::string> Sent(std::string_view event, std::string_view parameter) {
    std::vector<std::string> values;
    for (const AnalyticsEvent& each : test::AnalyticsEvents(event)) values.push_back(each[parameter]);
    return values;
  }
};

TEST_F(MatchJourneys, EachResultReachesItsScreenAndOnlyAWinAdvancesTheLevel) {
  const struct {
    WinStatus result;
    const char *screen, *title, *button, *nextLevel;
  } cases[] = {
      {WinStatus::Lose, "lose_screen", "You lost", "Try again", "Level 7"},
      {WinStatus::Tie, "tie_screen", "It’s a tie", "Try again", "Level 7"},
      {WinStatus::Win, "win_screen", "You won!", "Next level", "Level 8"},
  };
  BootToMenu(7);
  for (const auto& each : cases) {
    FinishLevel(each.result);
    EXPECT_EQ(ActiveScreen(), each.screen);
    EXPECT_EQ(TextOf("summary/title"), each.title);
    EXPECT_EQ(TextOf("next/text"), each.button);
    EXPECT_EQ(TextOf("next/subtitle"), each.nextLevel);
    EXPECT_EQ(Profile().DefaultModeLevelId(), each.result == WinStatus::Win ? 7 : 6);
    EXPECT_FALSE(Stored().IsContinue());
  }
  EXPECT_THAT(Sent("g_game_finish", "level_num"), ElementsAre("7", "7", "7"));

  EscapeAndAwait("main_screen");
  EXPECT_EQ(TextOf("new_game/subtitle"), "Level 8");
}

TEST_F(MatchJourneys, InArabicTheResultKeepsThePlayerOnTheLeftAsTheMatchDoes) {
  BootToMenu(7);
  Service<presentation::ILocalizationController>().SetLanguage("ar");
  FinishLevel(WinStatus::Win);
  RunSeconds(1);
  EXPECT_LT(engine::WorldCenterOf(FindNode("plates/player")).x, engine::WorldCenterOf(FindNode("plates/opponent")).x);
  for (const char* label : {"player/score", "player/caption", "ribbon/text"}) {
    EXPECT_GT(FindNode(std::string("plates/") + label).WorldScale().x, 0) << label << " reads mirrored";
  }
}

class Interrupted : public MatchJourneys, public testing::WithParamInterface<bool> {};

TEST_P(Interrupted, ContinueRestoresBoardScoresTurnAndPlayTime) {
  const bool isKilled = GetParam();
  StartPlainLevel();
  RunSeconds(20);
  PlayWord("thread");
  const std::string position = Position();

  isKilled ? KillAndRelaunch() : LeaveMatch();
  const float time = Stored().Time1S();
  EXPECT_GT(time, 20);
  ASSERT_TRUE(IsShown("buttons/continue"));
  StartLevel();
  EXPECT_EQ(Position(), position);
  RunSeconds(3);
  EXPECT_NEAR(Stored().Time1S(), time + 3, 0.5);
}

INSTANTIATE_TEST_SUITE_P(ByBackOrKill, Interrupted, testing::Bool());

TEST_F(MatchJourneys, RestartAsksFirst) {
  StartPlainLevel();
  PlayWord("thread");
  LeaveMatch();

  TapAndAwait("buttons/restart", "are_you_sure_popup");
  TapAndAwait("button1", "main_screen");
  EXPECT_EQ(Stored().Round(), 3);

  TapAndAwait("buttons/restart", "are_you_sure_popup");
  TapAndAwait("button2", "game_screen");
  EXPECT_EQ(Stored().Round(), 1);
  EXPECT_EQ(Stored().Time1S(), 0);
}

TEST_F(MatchJourneys, EscapeIsIgnoredWhileTheOpponentMovesAndTimeAwayIsNotCounted) {
  StartPlainLevel();
  TapWord("thread");
  TapSubmit();
  PressBack();
  WaitForPlayerTurn();
  ASSERT_EQ(ActiveScreen(), "game_screen");

  App().SetFocused(false);
  const float time = Stored().Time1S();
  RunSeconds(5);
  App().SetFocused(true);
  RunSeconds(0.5);
  EscapeAndAwait("main_screen");
  EXPECT_NEAR(Stored().Time1S(), time + 0.5, 0.1);
  EXPECT_EQ(test::AnalyticsEvents("g_game_quit").size(), 2u);
}

TEST_F(MatchJourneys, TheHintAndShuffleButtonsAreCountedAndTheWordOpensItsMeaning) {
  StartPlainLevel();
  const int hints = Profile().HintsCount();
  Tap(FindNode("buttons/hint"));
  RunSeconds(3);
  const std::string word = WordOnScreen();
  ASSERT_NE(word, "");
  EXPECT_EQ(Profile().HintsCount(), hints - 1);

  TapAndAwait("definition/line", "word_definition_popup");
  EscapeAndAwait("game_screen");

  const std::string position = Position();
  Tap(FindNode("buttons/shuffle"));
  RunSeconds(1);
  EXPECT_EQ(WordOnScreen(), "");
  EXPECT_EQ(Position(), position);
  Tap(FindNode("buttons/shuffle"));
  RunSeconds(1);
  EXPECT_NE(Position(), position);

  KillAndRelaunch();
  const game::MatchProfileAnalyticsData& counts = *Stored().MatchProfileData()->AnalyticsData;
  EXPECT_THAT((std::vector<int>{counts.Hints, counts.Recall, counts.Shuffle}), ElementsAre(1, 1, 1));
}

class WithoutHints : public MatchJourneys, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WithoutHints, OnlyAWatchedPlaceholderAddsTheConfiguredNumber) {
  const auto [configured, added] = GetParam();
  Options.plugins.remoteConfig.Set("hint_reward", configured);
  StartPlainLevel();
  Profile().SetHintsCount(0);

  for (const bool isWatched : {false, true}) {
    Tap(FindNode("buttons/hint"));
    RunUntil([] { return IsShown("rewarded"); });
    if (!isWatched) PressBack();
    RunUntil([] { return !IsShown("rewarded"); });
    RunSeconds(1);
    EXPECT_EQ(Profile().HintsCount(), isWatched ? added : 0);
    EXPECT_EQ(ActiveScreen(), "game_screen");
  }
  EXPECT_EQ(WordOnScreen(), "");
  EXPECT_THAT(Sent("g_hint_add", "number"), ElementsAre(std::to_string(added)));
}

INSTANTIATE_TEST_SUITE_P(Rewards, WithoutHints, testing::Values(std::pair{5, 5}, std::pair{100, 1}));

TEST_F(MatchJourneys, ADueRatingPromptShowsOnceOverTheWinScreenInPlaceOfTheAdvertisement) {
  Options.plugins.hasAds = true;
  // The third win also ends the tournaments' calibration, whose pop-up would follow the prompt.
  Options.plugins.remoteConfig.Set("tournaments_enabled", 0);
  BootToMenu();
  int interstitials = 0;
  Service<platform::IAdsManager>().InterstitialStateChanged.Subscribe(
      [&interstitials](platform::AdState state) { interstitials += state == platform::AdState::closed; });

  for (int win = 1; win <= 3; ++win) FinishLevel(WinStatus::Win);
  AwaitScreen("rate_us");
  EXPECT_TRUE(IsShown("win_screen/summary"));
  // One before each level, and one after each but the last.
  EXPECT_EQ(interstitials, 5);

  const std::size_t refusals = test::AnalyticsEvents("rate_us_failed").size();
  TapAndAwait("rate_us/no", "win_screen");
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), "win_screen");
  EXPECT_EQ(test::AnalyticsEvents("rate_us_failed").size(), refusals);
  TapAndAwait("buttons/next", "game_screen");
  EXPECT_EQ(TextOf("navigation/title"), "Level 5");
}

TEST_F(MatchJourneys, AnAdvertisementInTheMatchHoldsTheOpponentAndGivesTheFieldBack) {
  Options.plugins.hasAds = true;
  BootToMenu(20);
  StoreNewMatch(Levels::kPlain);
  StartLevel();
  PlayWord("thread");
  Skip(300);
  TapWord("blues");
  TapSubmit();
  RunUntil([] { return IsShown("interstitial"); });
  EXPECT_TRUE(CurrentMatch().IsBot());
  EXPECT_TRUE(IsShown("game/cover"));
  WaitForPlayerTurn();
  EXPECT_FALSE(IsShown("game/cover"));
  EXPECT_EQ(Stored().Round(), 5);
  EXPECT_TRUE(Service<platform::IAdsManager>().IsBannerShown());
}

TEST_F(MatchJourneys, LevelAfterLevelIsPlayedWithTheSameTiles) {
  // The third win also ends the tournaments' calibration, whose pop-up would cover the win screen.
  Options.plugins.remoteConfig.Set("tournaments_enabled", 0);
  BootToMenu();
  std::set<const game_screen::Cell*> tiles;
  std::vector<base::Ref<game_screen::Cell>> everyTile;
  std::size_t largestBoard = 0;
  for (int level = 0; level < 3; ++level) {
    StartLevel();
    const auto& cells = CurrentField().Board().Cells();
    largestBoard = std::max(largestBoard, cells.size());
    everyTile.insert(everyTile.end(), cells.begin(), cells.end());
    PlayToEnd();
    RunUntil([] { return IsShown("buttons/next") && !ActiveScreen().empty(); }, 20);
    RunSeconds(1);
    if (ActiveScreen() == "rate_us") TapAndAwait("rate_us/no", "win_screen");
  }
  TapAndAwait("buttons/main", "main_screen");

  for (const auto& tile : everyTile) tiles.insert(tile.Get());
  EXPECT_FALSE(tiles.contains(nullptr)) << "a tile was destroyed with its level";
  EXPECT_EQ(tiles.size(), largestBoard);
  EXPECT_THAT(HandledExceptions(), IsEmpty());
}

// The first match goes on after the guided steps; a player taps at a pace of 0.6 to 1.5 s, each tap a tenth of a
// second long, from the frame in which the board is given back, and every tap takes its tile: nothing of the tutorial
// holds the board. The tiles that the steps lifted above the backdrop and locked are tapped too, and those where the
// last step's tip lay.
TEST_F(MatchJourneys, AfterTheGuidedStepsEveryTapAtAPlayersPaceTakesItsTile) {
  Boot();
  TutorialTest::WaitForHand();
  TutorialTest::FollowHand(2 * (4 + 1));
  WaitForPlayerTurn();
  for (const char* part : {"backdrop", "tutorial_hand", "tutorial_toast", "tutorial_tooltip"}) {
    EXPECT_FALSE(IsShown(part)) << part;
  }
  EXPECT_FALSE(CurrentField().CountersView().GetNode().Parent()->GetComponent<engine::Canvas>()) << "counters lifted";

  std::vector<base::Ref<game_screen::Cell>> tiles;
  for (const char letter : std::string_view("duplicate")) {
    tiles.push_back(FindFreeTile(letter));
    ASSERT_TRUE(tiles.back()) << letter;
  }
  // Those of "roll" and "trip", and the top row, where the last step's tip lay, as far as the opponent has left
  // them to the player.
  const auto& cells = CurrentField().Board().Cells();
  for (const std::size_t guided : {13, 2, 8, 24, 0, 21, 4, 1, 3}) {
    const base::Ref<game_screen::Cell>& tile = cells.at(guided);
    const bool isNew = std::ranges::count(tiles, tile) == 0;
    if (tile->State()->IsPlayable(game::GameConstants::Player1Id) && isNew &&
        tiles.size() < game::GameConstants::MaxWordLetters) {
      tiles.push_back(tile);
    }
  }
  const double pauses[] = {0.6, 1.5, 0.8, 1.1, 0.6, 0.7, 1.3, 0.9, 0.6};
  std::string word;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const base::Ref<game_screen::Cell>& tile = tiles[i];
    EXPECT_FALSE(tile->GetNode().GetComponent<engine::Canvas>()) << "a tile keeps a layer of its own";
    Press(tile->GetNode());
    RunSeconds(0.1);
    Release();
    RunSeconds(pauses[i % std::size(pauses)]);
    word += static_cast<char>(tile->State()->Character());
    EXPECT_TRUE(tile->IsSelected()) << word;
    EXPECT_EQ(WordOnScreen(), word);
  }
  EXPECT_GE(tiles.size(), 10u) << "the opponent took most of the guided tiles";
  EXPECT_THAT(HandledExceptions(), IsEmpty());
}

// What holds a player's taps once the opponent has played is the board's lock while its captured tiles turn and fly
// home, in the first match after the guided steps as in any later one. A player who taps on at a player's pace from
// the moment the turn passes loses only the taps pressed under that lock: a tap pressed with no lock held takes its
// tile.
class TapsAfterTheOpponentsWord : public MatchJourneys, public testing::WithParamInterface<bool> {};

TEST_P(TapsAfterTheOpponentsWord, AreRefusedOnlyWhileTheBoardIsLocked) {
  const bool isFirstMatch = GetParam();
  if (isFirstMatch) {
    Boot();
    TutorialTest::WaitForHand();
    TutorialTest::FollowHand(2 * (4 + 1));
  } else {
    StartPlainLevel();
    TapWord("thread");
    TapSubmit();
  }
  RunUntil([] { return !CurrentMatch().IsBot(); }, 30);

  const game::GameUiLocker& locker = *CurrentMatch().GameUiLocker();
  int refused = 0;
  std::string word;
  for (const auto& tile : CurrentField().Board().Cells()) {
    if (word.size() == 5) break;
    if (!tile->State()->IsPlayable(game::GameConstants::Player1Id)) continue;
    for (int tap = 0; tap < 10 && !tile->IsSelected(); ++tap) {
      const bool isLocked = locker.AnyLockActive();
      Press(tile->GetNode());
      RunSeconds(0.1);
      Release();
      RunSeconds(0.5);
      EXPECT_TRUE(tile->IsSelected() || isLocked) << "a tap with no lock held was lost after \"" << word << "\"";
      refused += !tile->IsSelected();
    }
    word += static_cast<char>(tile->State()->Character());
    EXPECT_TRUE(tile->IsSelected()) << word;
  }
  EXPECT_EQ(WordOnScreen(), word);
  // The turn passes while the captured tiles are still on their way home; a tap or more falls under that lock.
  EXPECT_GE(refused, 1);
  EXPECT_THAT(HandledExceptions(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TapsAfterTheOpponentsWord, testing::Bool(),
                         [](const auto& info) { return info.param ? "InTheFirstMatch" : "InALaterMatch"; });

// A refused word's bubble goes by itself after 3 s, or at a tap. From the frame in which it has gone, Back and Submit
// take the next tap, as quickly as a player can tap and at a player's pace, also when the window lost its focus for a
// second while the bubble showed: nothing that is no longer seen stays over them.
struct RefusedWord {
  const char* name;
  std::string_view word;
  bool isClosedByATap;
  bool losesFocus;
};

class AfterARefusedWord : public MatchJourneys, public testing::WithParamInterface<std::tuple<RefusedWord, double>> {
 public:
  /// Submits the word on the deck, and returns the given time after its bubble has gone.
  void Refuse() {
    const auto& [refused, pause] = GetParam();
    const std::size_t shown = test::AnalyticsEvents("g_screen").size();
    TapSubmit();
    ASSERT_TRUE(CurrentField().Tooltip().IsShown());
    ASSERT_EQ(test::AnalyticsEvents("g_screen").size(), shown + 1) << "Submit was not taken";
    if (refused.losesFocus) {
      App().SetFocused(false);
      App().SetPaused(true);
      Clock().Advance(std::chrono::seconds(1));
      App().SetPaused(false);
      App().SetFocused(true);
    }
    if (refused.isClosedByATap) Tap(FindNode("tooltip/bubble"));
    RunUntil([] { return !CurrentField().Tooltip().IsShown(); }, game_screen::Tooltip::kDuration + 0.1);
    RunSeconds(pause);
  }
};

TEST_P(AfterARefusedWord, BackAndSubmitTakeTheNextTap) {
  StartPlainLevel();
  TapWord(std::get<0>(GetParam()).word);
  Refuse();
  Refuse();

  Refuse();
  Tap(FindNode("navigation/back"));
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), "main_screen") << "Back was not taken";
}

INSTANTIATE_TEST_SUITE_P(, AfterARefusedWord,
                         testing::Combine(testing::Values(RefusedWord{"EmptyAwayFromTheWindow", "", false, true},
                                                          RefusedWord{"NotAWord", "hted", false, false},
                                                          RefusedWord{"ClosedByATap", "hted", true, false}),
                                          testing::Values(0.0, 0.15, 0.6)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(static_cast<int>(std::get<1>(info.param) * 100)) + "cs";
                         });

// Submit lights as the last letter is tapped, while that tile is still in the air. A tap on it then, at a player's
// pace or quicker, or one that comes in the middle of a stalled frame, plays the word: in a level after the guided
// steps (CONTRIBUTED in level 2) and in the guided steps themselves, where the hand points at Submit after ROLL and
// after TRIP. A stalled frame delivers the tap together with the frame's whole time.
struct SubmitTap {
  const char* name;
  double after;
  double stall;
};

class TheLitSubmit : public MatchJourneys, public testing::WithParamInterface<SubmitTap> {
 public:
  /// Taps Submit as the case says, once the last letter has been tapped, and tells whether the word was played.
  bool TapAfterTheLastLetter() {
    const SubmitTap& tap = GetParam();
    RunSeconds(tap.after);
    const std::size_t played = CurrentMatch().DictionaryManager().ExistingAnswers().size();
    const engine::Vec2 submit = ScreenCenter(CurrentField().SumbitButton().GetNode());
    if (tap.stall > 0) {
      engine::System<engine::Input>().Post(engine::PointerPressed{submit});
      engine::System<engine::Input>().Post(engine::PointerReleased{submit});
      Skip(tap.stall);
    } else {
      Press(submit);
      RunSeconds(0.1);
      Release();
    }
    RunSeconds(0.5);
    return CurrentMatch().DictionaryManager().ExistingAnswers().size() == played + 1;
  }
};

TEST_P(TheLitSubmit, PlaysTheWordInALevel) {
  BootToMenu(2);
  StartLevel();
  const std::string_view word = "contributed";
  for (const char letter : word.substr(0, word.size() - 1)) {
    Tap(FindFreeTile(letter)->GetNode());
    RunSeconds(0.6);
  }
  Tap(FindFreeTile(word.back())->GetNode());
  ASSERT_TRUE(CurrentField().SumbitButton().ZorButton().Button().Interactable());
  EXPECT_TRUE(TapAfterTheLastLetter());
  EXPECT_EQ(CurrentMatch().DictionaryManager().LastAnswer(), word);
}

TEST_P(TheLitSubmit, PlaysTheGuidedWords) {
  Boot();
  for (const char* word : {"roll", "trip"}) {
    SCOPED_TRACE(word);
    const auto tapTheHand = [] { Tap(engine::ScreenCamera::WorldToScreen(FindNode("tutorial_hand").WorldPosition())); };
    TutorialTest::WaitForHand();
    // Until the word is spelt Submit lies under the backdrop, and a tap on it while a letter flies does nothing.
    tapTheHand();
    TapSubmit();
    RunSeconds(0.5);
    EXPECT_TRUE(CurrentMatch().IsTutorialActive());
    EXPECT_EQ(WordOnScreen().size(), 1u);
    TutorialTest::WaitForHand();
    TutorialTest::FollowHand(2);
    tapTheHand();
    EXPECT_TRUE(TapAfterTheLastLetter());
    EXPECT_EQ(CurrentMatch().DictionaryManager().LastAnswer(), word);
    RunUntil([] { return !CurrentMatch().IsBot(); }, 30);
  }
  EXPECT_THAT(HandledExceptions(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TheLitSubmit,
                         testing::Values(SubmitTap{"InTheNextFrame", 0, 0}, SubmitTap{"ATenthLater", 0.1, 0},
                                         SubmitTap{"AsTheTileLands", 0.25, 0}, SubmitTap{"AtAPlayersPace", 0.7, 0},
                                         SubmitTap{"InAStalledFrame", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly::shell
