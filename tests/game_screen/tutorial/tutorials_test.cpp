/*
 * Plays the guided tutorial and the goal tooltips through the simulated pointer and checks which
 * input they let through, what they show, when they end and what they store. FollowHand does what
 * the tutorial hand asks for, so ten steps cover two four-letter words with a submit after each.
 * The shared fixture reads words, events and tile state from whatever match is current, which lets
 * tests go on after a relaunch. Parameterised fixtures repeat the text checks over languages and
 * devices, and the tooltip checks over two goals. Language and device have to be set before the
 * match starts.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/text/label.h"
#include "game/match/match.h"
#include "game/saving/game_profile_manager.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tutorial/tutorial.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/engine/stage.h"
#include "support/game_screen/match_player.h"
#include "support/game_screen/tutorial_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::game_screen {
namespace {

using namespace test;

class Tutorials : public TutorialTest {
 public:
  static game::GameProfileManager& Profile() { return Service<game::GameProfileManager>(); }
  static std::vector<std::string> Words() { return *CurrentMatch().ToDto().Answers; }

  // Joins name, screen and action without a separator, so that one list comparison covers both the
  // content and the order of the events. Other events are left out.
  static std::vector<std::string> TutorialEvents() {
    std::vector<std::string> events;
    for (const auto& event : test::AnalyticsEvents()) {
      if (event.name.starts_with("g_tutorial")) events.push_back(event.name + event["screen"] + event["action"]);
    }
    return events;
  }

  // Counts the tiles that carry a Canvas of their own. Once no tutorial is running this must be 0,
  // or a tile would keep its raised drawing order.
  static int LiftedTiles() {
    return static_cast<int>(std::ranges::count_if(CurrentField().Board().Cells(), [](const base::Ref<Cell>& cell) {
      return static_cast<bool>(cell->GetNode().GetComponent<engine::Canvas>());
    }));
  }

  // Subscribes to the tutorial of the field that is open now, so call it after the match has
  // started; a tutorial created later is not counted.
  void CountEndings() {
    CurrentField().Tutorial()->TutorialDone.Subscribe([this] { ++endings; });
  }

  int endings = 0;
};

TEST_F(Tutorials, OnlyTheTileUnderTheHandAndThenSubmitTakeInput) {
  StartGuided();
  // Taps every tile but the allowed one, then hint and shuffle, and leaves half a second for any
  // effect to show. With -1 no position matches, so all 25 tiles are tapped.
  const auto tryEverythingBut = [this](int allowed) {
    for (int position = 0; position < 25; ++position) {
      if (position != allowed) Tap(TileAt(position).GetNode());
    }
    for (const char* button : {"buttons/hint", "buttons/shuffle"}) Tap(FindNode(button));
    RunSeconds(0.5);
  };
  tryEverythingBut(13);
  Tap(FindNode("buttons/submit"));
  EXPECT_EQ(WordOnScreen(), "");

  // The hand stood on tile 13, the one left out above. Following it enters "r", and the next tile
  // to leave out is 2.
  FollowHand();
  tryEverythingBut(2);
  EXPECT_EQ(WordOnScreen(), "r");

  FollowHand(3);
  tryEverythingBut(-1);
  EXPECT_EQ(WordOnScreen(), "roll");
  FollowHand();
  // The player entered only "roll"; the other two words are moves that this test did not tap.
  EXPECT_EQ(Words(), (std::vector<std::string>{"hand", "roll", "step"}));
  EXPECT_FALSE(Profile().MainTutorialCompleted());
}

class TutorialInLanguage : public Tutorials, public testing::WithParamInterface<const char*> {};

// In Arabic the runs are shaped between the tags, so the word keeps its colour and its paragraph still comes first.
TEST_P(TutorialInLanguage, TheToastMarksTheWordToSpell) {
  Localization().SetLanguage(GetParam());
  StartGuided();
  const std::string text = TextAt("tutorial_toast/body/card/text");
  const std::size_t opening = text.find("<color=#1C63B8>");
  const std::size_t word = text.find("ROLL");
  ASSERT_NE(opening, std::string::npos) << text;
  EXPECT_LT(opening, word) << text;
  EXPECT_LT(word, text.find("</color>", opening)) << text;
  // Takes the text up to the first line break. With no break, find gives npos and substr returns
  // the whole text, so a single paragraph works too.
  EXPECT_NE(text.substr(0, text.find('\n')).find("ROLL"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(, TutorialInLanguage, testing::Values("en", "de", "ar"));

using DeviceAndLanguage = std::tuple<const char*, const char*>;

/// Stages the device before the application starts, and puts the stage back after the test.
class OnStagedDevice {
 protected:
  // The old stage is copied in the initialiser, before the body changes the device; the destructor
  // then puts back the whole stage and not just the device.
  explicit OnStagedDevice(const char* device) : _before(CurrentStage()) { CurrentStage().device = device; }
  ~OnStagedDevice() { CurrentStage() = _before; }

 private:
  Stage _before;
};

// The order of the bases matters. OnStagedDevice comes first, so the device is set before the
// Tutorials base is constructed and restored after that base is destroyed.
class GuidedTips : private OnStagedDevice, public Tutorials, public testing::WithParamInterface<DeviceAndLanguage> {
 public:
  // GetParam is static, so it can be called here although the WithParamInterface base has not been
  // constructed yet.
  GuidedTips() : OnStagedDevice(std::get<0>(GetParam())) {}

  /// Each paragraph of the label that wraps: its lines' widths, in order.
  static std::vector<std::vector<float>> Paragraphs(const engine::Label& label) {
    const std::u32string characters = label.VisibleCharacters();
    std::vector<std::vector<float>> paragraphs;
    bool isNew = true;
    for (const engine::TextLine& line : label.Lines()) {
      if (isNew) paragraphs.emplace_back();
      paragraphs.back().push_back(line.width);
      // One past the line's last character. If that character is a line break, the next line opens
      // a new paragraph: in "ab\ncd" the first line ends at 3 and character 2 is the break. The
      // range test keeps an empty line at the start from reading before the text.
      const std::size_t end = static_cast<std::size_t>(line.firstCharacter + line.characterCount);
      isNew = end > 0 && end <= characters.size() && characters[end - 1] == U'\n';
    }
    // A paragraph on a single line has nothing to balance, so only those with two or more widths
    // are kept.
    std::erase_if(paragraphs, [](const std::vector<float>& widths) { return widths.size() < 2; });
    return paragraphs;
  }
};

// A tip that wraps sets each paragraph in lines of about one width, as a popup does, so that no word stands alone under
// a full line: on every device, in every language, at every step of the guided level.
TEST_P(GuidedTips, BalanceTheirLines) {
  Localization().SetLanguage(std::get<1>(GetParam()));
  StartGuided();
  std::size_t wrapped = 0;
  // Ten taps walk through the whole guided level: four letters and a submit, twice. The texts are
  // measured before each tap.
  for (int tap = 0; tap < 10; ++tap) {
    for (const char* path : {"tutorial_toast/body/card/text", "tutorial_tooltip/text"}) {
      if (!IsShown(path)) continue;
      const auto& label = FindComponent<engine::Label>(path);
      for (const std::vector<float>& widths : Paragraphs(label)) {
        ++wrapped;
        // The last line must reach half the width of the widest: widths of 200 and 100 pass, 200
        // and 90 fail.
        EXPECT_GE(widths.back(), 0.5f * std::ranges::max(widths)) << label.Text();
      }
    }
    FollowHand();
  }
  // Goes into the test report and is not asserted, so a device and language where nothing wraps
  // still passes.
  RecordProperty("wrapped", static_cast<int>(wrapped));
}

INSTANTIATE_TEST_SUITE_P(, GuidedTips,
                         testing::Combine(testing::Values("phone", "tall-phone", "narrow-phone", "tablet",
                                                          "tablet-landscape"),
                                          testing::Values("en", "de", "ar")),
                         [](const testing::TestParamInfo<DeviceAndLanguage>& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "tall-phone" with "en" becomes tall_phone_en.
                           std::string name = std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

TEST_F(Tutorials, TheSecondWordEndsItAndHandsTheWholeFieldBack) {
  StartGuided();
  CountEndings();
  // Nine steps stop just short of the second submit, where the tooltip still shows; the tenth ends
  // the tutorial.
  FollowHand(9);
  EXPECT_TRUE(base::Contains(TextAt("tutorial_tooltip/text"), "20"));
  FollowHand();

  EXPECT_EQ(endings, 1);
  // The two rule sets have separate completion flags. Finishing under the new rules must leave the
  // other one unset, while the old-rules test below sets it.
  EXPECT_TRUE(Profile().IsDefaultConstantCapturedTutorialCompleted());
  EXPECT_FALSE(Profile().IsDefaultTutorialCompleted());
  EXPECT_EQ(TutorialEvents(),
            (std::vector<std::string>{"g_tutorial_display1", "g_tutorial_action1continue", "g_tutorial_display2",
                                      "g_tutorial_finish", "g_tutorial_action2continue"}));
  WaitForPlayerTurn();
  EXPECT_EQ(Words().size(), 5u) << "the opponent answers once";
  EXPECT_EQ(TileAt(13).State()->Type(), game::CellType::Captured);
  for (const char* part : {"backdrop", "tutorial_hand", "tutorial_toast", "tutorial_tooltip"})
    EXPECT_FALSE(IsShown(part));
  EXPECT_EQ(LiftedTiles(), 0);
  PlayToEnd();
}

TEST_F(Tutorials, AHastyPlayerNeedNotWaitForTheHandOrTheToast) {
  StartGuided(/*hasOldRules=*/true);
  FollowHand(5);
  EXPECT_FALSE(IsShown("tutorial_toast/letters"));
  // Taps 0, 13, 21 and 4 spell "trip" ahead of the hand. The short waits fall inside the toast's
  // change from text to letters.
  TapTile(0);
  RunSeconds(0.3);
  TapTile(13);
  RunSeconds(0.2);
  EXPECT_TRUE(IsShown("tutorial_toast/letters")) << "the same text again must not put the swap off";
  TapTile(21);
  TapTile(4);
  RunSeconds(0.5);
  TapSubmit();
  EXPECT_EQ(Words().at(3), "trip");
  EXPECT_TRUE(Profile().IsDefaultTutorialCompleted());
}

TEST_F(Tutorials, ResumesAtItsStepAfterARestart) {
  StartGuided();
  for (const char* word : {"roll", "trip"}) {
    // Two letters are entered and then lost in the relaunch. Four more steps are needed to spell
    // the word, which shows that it starts over while the words already played are kept.
    FollowHand(2);
    Relaunch();
    OpenStoredMatch(/*isTutorialLevel=*/true);
    WaitForHand();
    FollowHand(4);
    EXPECT_EQ(WordOnScreen(), word);
    FollowHand();
  }
  EXPECT_TRUE(Profile().MainTutorialCompleted());
}

TEST_F(Tutorials, AnUnfinishedOneLeavesOrdinaryLevelsAndTheirPooledTilesAlone) {
  StartGuided();
  CloseMatch();
  // The guided match was left unfinished, with tiles possibly still raised. This level takes over
  // and lets the opponent begin, so both its turn and the player's must work unhindered.
  StartMatch(Levels::kPlain, game::GameConstants::Player2Id);
  EXPECT_FALSE(CurrentMatch().IsTutorialActive());
  WaitForPlayerTurn();
  EXPECT_FALSE(IsShown("backdrop"));
  EXPECT_EQ(LiftedTiles(), 0);
  TapWord("roll");
  EXPECT_EQ(WordOnScreen(), "roll");
}

// Pairs a level with the screen name it reports and the profile getter that tells whether its tip
// was seen. The getter is a pointer to member, called on the current profile.
struct ExplainedGoal {
  std::string_view level;
  const char* screen;
  bool (game::GameProfileManager::*isCompleted)() const;
};

class GoalTooltips : public Tutorials, public testing::WithParamInterface<ExplainedGoal> {
 public:
  static bool IsCompleted() { return (Profile().*GetParam().isCompleted)(); }
};

TEST_P(GoalTooltips, ATapEndsItOnceAndThenTheOpponentMovesUndisturbed) {
  StartExplained(GetParam().level, game::GameConstants::Player2Id);
  CountEndings();
  Tap(TileAt(12).GetNode());
  RunSeconds(2);
  EXPECT_FALSE(IsCompleted()) << "a tap during the fade is no answer";
  EXPECT_EQ(WordOnScreen(), "");

  Tap(FindNode("body/counters"));
  EXPECT_TRUE(IsCompleted());
  EXPECT_FALSE(IsShown("tutorial_tooltip"));
  Tap(TileAt(12).GetNode());
  EXPECT_FALSE(TileAt(12).IsSelected());

  // Longer than the tip's own eight seconds, so a timer left running after the tap would show up
  // as a second ending. The single word is the opponent's move.
  RunSeconds(9);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(Words().size(), 1u);
}

TEST_P(GoalTooltips, EndsByItselfAfterEightSecondsAndDoesNotComeBack) {
  StartExplained(GetParam().level);
  CountEndings();
  // Brackets the eight-second limit: still open at 7.8 s, closed at 8.05 s.
  RunSeconds(7.8);
  EXPECT_FALSE(IsCompleted());
  // Read while the prompt is still on screen, because the tap below needs the point where it stood
  // after it has gone.
  const engine::Vec2 prompt = ScreenCenter(FindNode("dismiss/prompt"));
  RunSeconds(0.25);
  EXPECT_TRUE(IsCompleted());
  // Once the tip and its "Tap to continue" have gone from sight, the tile where the prompt stood takes a tap at once,
  // as does any other.
  Tap(prompt);
  TapTile(0);
  WaitForTilesToLand();
  // Two letters: one from the tile beneath the old prompt and one from tile 0.
  EXPECT_EQ(WordOnScreen().size(), 2u);
  EXPECT_TRUE(TileAt(0).IsSelected());
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(test::AnalyticsEvents("g_screen").at(0)["screen"], GetParam().screen);
  EXPECT_TRUE(TutorialEvents().empty());

  Relaunch();
  OpenStoredMatch();
  EXPECT_FALSE(CurrentField().Tutorial());
}

INSTANTIATE_TEST_SUITE_P(Each, GoalTooltips,
                         testing::Values(ExplainedGoal{TutorialTest::kRoundsLevel, "n_rounds_tooltip",
                                                       &game::GameProfileManager::IsRoundsTutorialCompleted},
                                         ExplainedGoal{TutorialTest::kNeutralTilesLevel, "no_uncaptured_tooltip",
                                                       &game::GameProfileManager::IsNeutralTilesTutorialCompleted}),
                         [](const auto& goal) { return goal.param.screen; });

}  // namespace
}  // namespace tessaly::game_screen
