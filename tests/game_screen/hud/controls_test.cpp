/*
 * Plays through the controls around the board: the definition line and its panel, the hint badge
 * and the introduction of letter values. Most steps go through real taps, while some call
 * UpdateDuringPlay directly to put a chosen word and result on the line. Tapped words stay
 * selected until they are submitted or shuffled away, so tests that try several words clear the
 * selection in between. Waits between steps let panels, tiles and the opponent's move finish.
 */
#include "engine/canvas/canvas.h"
#include "engine/text/label.h"
#include "game/match/game_ui_locker.h"
#include "game/match/match.h"
#include "game/saving/game_profile_manager.h"
#include "game_screen/controls/definition_view.h"
#include "game_screen/match/board.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/match_test.h"

namespace tessaly::game_screen {
namespace {

using namespace test;

class GameControls : public MatchTest {
 protected:
  static game::GameProfileManager& Profile() { return Service<game::GameProfileManager>(); }
  // The word that a tap on the line would look up, as held by the view itself and not read from
  // the visible text.
  static const std::string& WordToLookUp() { return CurrentField().DefinitionView().CurrentWord(); }

  /// The definition line without its tags and its mark.
  static std::string Line() {
    std::string line;
    for (const char32_t character : FindComponent<engine::Label>("definition/line/text").VisibleCharacters()) {
      // Code points from 128 up are dropped. That removes the mark, and under Arabic the
      // translated text as well, while the Latin letters of the played word remain to be searched
      // for.
      if (character < 128) line += static_cast<char>(character);
    }
    return line;
  }
};

TEST_F(GameControls, TheDefinitionLineOffersOnlyWordsThatCount) {
  StartMatch(Levels::kPlain);
  EXPECT_EQ(Line(), "Your turn");
  TapWord("rl");
  EXPECT_EQ(Line(), "RL is not a word");
  // The line is tapped while it shows a rejected word, and the panel must stay closed.
  Tap(FindNode("definition/line"));
  RunSeconds(0.5);
  EXPECT_FALSE(IsShown("panel"));

  // Shuffling takes the tapped letters back, which returns the line to its opening text.
  Tap(FindNode("buttons/shuffle"));
  RunSeconds(1);
  EXPECT_EQ(Line(), "Your turn");
  TapWord("roll");
  EXPECT_EQ(Line(), "Tap ROLL for its meaning");

  TapSubmit();
  EXPECT_EQ(Line(), "You played ROLL");
  WaitForPlayerTurn();
  EXPECT_TRUE(Line().starts_with("Opponent played "));
  // The opponent's word is not fixed by the test, so it is compared with the last answer the
  // dictionary manager recorded.
  EXPECT_EQ(WordToLookUp(), CurrentMatch().DictionaryManager().LastAnswer());

  // Calling the view directly shows the state for a repeated word without having to play ROLL a
  // second time.
  CurrentField().DefinitionView().UpdateDuringPlay(3, 1, "roll", game::DictionaryCheckResult::Existing);
  EXPECT_EQ(Line(), "ROLL was already played");
  EXPECT_EQ(WordToLookUp(), "");
}

TEST_F(GameControls, TheLineOpensEachKindOfDefinitionAndTheBackKeyClosesIt) {
  StartMatch(Levels::kPlain);
  // The three words cover a definition that fits, one long enough to scroll, and a word without a
  // definition. The last still opens the panel, but with a substitute title and no source.
  const struct {
    const char* word;
    const char* title;
    bool hasSource;
    bool scrolls;
  } cases[] = {
      {"yodel", "YODEL", true, false}, {"white", "WHITE", true, true}, {"ablow", "No definition", false, false}};
  for (const auto& [word, title, hasSource, scrolls] : cases) {
    TapWord(word);
    Tap(FindNode("definition/line"));
    Settle();
    EXPECT_EQ(TextAt("panel/title"), title);
    EXPECT_EQ(IsShown("source"), hasSource) << word;
    EXPECT_EQ(IsShown("border_bottom"), scrolls) << word;

    PressBack();
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("panel")) << word;
    // Clears the tapped word; otherwise the next word's letters would be added to it.
    Tap(FindNode("buttons/shuffle"));
    RunSeconds(1);
  }
}

TEST_F(GameControls, TheLongestWordFitsTheLineInEveryLanguage) {
  engine::Device::SetProfile(engine::DeviceProfile::NarrowPhone());
  StartMatch(Levels::kPlain);
  const auto& label = FindComponent<engine::Label>("definition/line/text");
  for (const char* language : {"en", "de", "ar"}) {
    Localization().SetLanguage(language);
    CurrentField().DefinitionView().UpdateDuringPlay(1, 1, "unwholesomeness", game::DictionaryCheckResult::Valid);
    EXPECT_NE(Line().find("UNWHOLESOMENESS"), std::string::npos) << language;
    // Scales the width at the largest font size down to the fitted size. With a preferred width of
    // 400, a maximum of 40 and a fitted size of 30, the drawn width is 300.
    const float width = label.PreferredWidth() * label.FittedFontSize() / label.MaxFontSize();
    EXPECT_LE(width, label.GetNode().Size().x + 0.5f) << language;
  }
}

TEST_F(GameControls, TheLookUpMarkFollowsTheWordInReadingOrder) {
  StartMatch(Levels::kPlain);
  const auto& label = FindComponent<engine::Label>("definition/line/text");
  // The label lays out left to right, so in Arabic what follows the word stands to its left.
  for (const auto& [language, isMarkOnTheLeft] :
       {std::pair{"en", false}, std::pair{"de", false}, std::pair{"ar", true}}) {
    Localization().SetLanguage(language);
    CurrentField().DefinitionView().UpdateDuringPlay(1, 1, "roll", game::DictionaryCheckResult::Valid);
    const std::string& text = label.Text();
    // Without this check a missing mark could pass: find would return npos, the largest value, and
    // the comparison below would give false, just what English and German expect.
    ASSERT_NE(text.find("<sprite"), std::string::npos) << language;
    EXPECT_EQ(text.find("<sprite") < text.find("ROLL"), isMarkOnTheLeft) << language;
  }
}

TEST_F(GameControls, TheHintBadgeFollowsTheProfileAndOffersAnAdAtZero) {
  StartMatch(Levels::kPlain);
  EXPECT_EQ(TextAt("hint/badge/text"), "3");
  Profile().SetHintsCount(1);
  EXPECT_EQ(TextAt("hint/badge/text"), "1");
  // Spends the one hint left, so the count reaches zero and the badge changes from a number to the
  // offer.
  Tap(FindNode("buttons/hint"));
  EXPECT_EQ(TextAt("hint/badge/text"), "Ad");
}

TEST_F(GameControls, LetterValuesAreIntroducedOnceAndLeaveNothingBehind) {
  Launch();
  // Set before the match starts, so that the levels below meet a profile that has not seen the
  // introduction.
  Profile().SetExtraPointsAnimationShown(false);
  StartMatch(Levels::kPlain);
  EXPECT_FALSE(Profile().ExtraPointsAnimationShown()) << "a level without points does not use it up";

  StartMatch(Levels::kLarge);
  const CellList& cells = CurrentField().Board().Cells();
  const auto isLifted = [](const Cell& cell) {
    // A tile counts as lifted while its holder has a canvas of its own, which lets it be sorted
    // apart from the rest of the board.
    return bool(cell.HolderParent().GetNode().GetComponent<engine::Canvas>());
  };
  EXPECT_TRUE(IsShown("extra_points/dim"));
  for (const auto& cell : cells) {
    // During the introduction just the tiles worth more than 1 are lifted, and their labels still
    // read 1 until the real values are revealed.
    EXPECT_EQ(isLifted(*cell), cell->PointsValue() > 1);
    EXPECT_EQ(cell->PointsLabel().Text(), "1");
  }
  // Input is held back during the introduction, so the tap must leave the tile unselected.
  TapTile(0);
  EXPECT_FALSE(TileAt(0).IsSelected());

  WaitForPlayerTurn();
  RunFrames();
  EXPECT_FALSE(IsShown("extra_points/dim") || IsShown("flare"));
  for (const auto& cell : cells) {
    // Once the player can move, the extra canvases are gone, the labels show the real values and
    // their scale is back to 1.
    EXPECT_FALSE(isLifted(*cell));
    EXPECT_EQ(cell->PointsLabel().Text(), std::to_string(cell->PointsValue()));
    EXPECT_EQ(cell->PointsLabel().GetNode().Scale().x, 1);
  }

  // The introduction has been shown by now, so a second match on the same level must start without
  // any lock on the controls.
  StartMatch(Levels::kLarge);
  EXPECT_FALSE(CurrentMatch().GameUiLocker()->AnyLockActive());
}

}  // namespace
}  // namespace tessaly::game_screen
