/*
 * Checks how the bots and the hint pick a word, and how the vocabulary and the word memory feed
 * them. The fixture launches the game, lays out a board and passes candidates to a freshly built
 * logic, which reads its limits from the remote config and the score from the stored match. As
 * tiles are worth one point, expected answers can be read as word lengths. Configuration, scores
 * and tile owners therefore have to be set before Answer or Hint is called, and words played by
 * one call can influence the next.
 */
#include "base/format.h"
#include "game/bots/bot_config_provider.h"
#include "game/bots/hint_bot_logic.h"
#include "game/bots/tight_bot_logic_constant_captured.h"
#include "game/bots/tight_bot_logic_neutral_tiles.h"
#include "game/config/config_validator.h"
#include "game/dictionary/words_list.h"
#include "game/saving/match_profile_manager.h"
#include "game/vocabulary/bot_repeated_words_provider.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "support/game/game_test.h"

namespace tessaly::game {
namespace {

using namespace test;

/// Logics on a board of one-point tiles, so that a word is worth its length.
class Bots : public GameTest {
 protected:
  // Launch comes first because the lines after it fetch services. The default board gives p, l, a,
  // n, e, t, s, r, i, o the positions 0 to 9, which the tests pass to Give.
  Bots() {
    Launch();
    Service<BotVocabularyProvider>().InitVocabularyForPreset("", {}, Service<WordsList>());
    _scores.emplace();
    SetBoard("planetsrio");
  }

  // Builds new tiles, so ownership handed out by Give is lost and Give must come afterwards.
  // Letters are read byte by byte, which limits the boards to ASCII.
  void SetBoard(std::string_view letters) {
    board.clear();
    for (const char16_t letter : letters) board.push_back(std::make_shared<TileState>(CellData{letter}, 1, true));
  }
  // Each position counts as one capture by the player, so a position listed twice is captured
  // twice.
  void Give(PlayerId player, std::initializer_list<int> positions) {
    for (const int position : positions) board[position]->UpdateProtection(player);
  }
  void SetScores(int human, int bot) {
    Service<MatchProfileManager>().UpdateScoreForPlayer(1, human);
    Service<MatchProfileManager>().UpdateScoreForPlayer(2, bot);
  }
  // Doubled braces come out of Format as single ones; {0} and {1} take the arguments. The fallback
  // goes in as raw JSON, so it has to be a whole array such as "[9, 2, 4]".
  void Configure(int maxPoints, std::string_view fallback) {
    SetRemoteConfig(
        base::Format(R"({{"bot_tight": {{"MinPoints": 3, "MaxPoints": {0}, "CatchUpMargin": 0, "MinCatchupPoints": 7,
        "MaxCatchupPoints": 7, "MinAheadPoints": 3, "MaxAheadPoints": 3, "FallbackPoints": {1},
        "NeutralMaximumTiles": 2, "NeutralMaximumLength": 4}}}})",
                     maxPoints, fallback));
  }

  BotServices Services() { return {Service<WordsList>(), *_scores, Service<ConfigValidator>()}; }
  // Builds a new logic per call, so what must outlast one answer, such as a word already played,
  // has to live in the services. No answer comes back as an empty string. The bot is player 2;
  // Hint swaps the first two numbers because it speaks for player 1.
  template <class Logic>
  std::string Answer(const Words& candidates) {
    Logic logic(*Service<BotConfigProvider>().GetConfig(BotType::Tight), Services());
    return logic.GetAnswer(candidates, board, {2, 1, 1}).value_or(BotAnswer{}).Answer;
  }
  std::string Hint(const Words& candidates) {
    HintBotLogicConstantCaptured logic(Service<BotConfigProvider>().GetHintConfig(false), Services());
    return logic.GetAnswer(candidates, board, {1, 2, 1}).value_or(BotAnswer{}).Answer;
  }

  Tiles board;

 private:
  // Optional so that it is built after Launch and not with the members. Services dereferences it
  // and needs it filled.
  std::optional<ScoreProvider> _scores;
};

// One word for each length from two to seven, so the chosen word shows which number of points was
// aimed at.
const Words kByLength = {"at", "pan", "plan", "plant", "planet", "planets"};

// At 5:5 the gap of 0 is lifted to MinPoints, 3, giving "pan". At 10:5 the gap is 5, giving
// "plant"; once that is used up the fallback finds no nine-letter word and takes the two of "at".
// At 30:5 the gap of 25 exceeds MaxPoints, 6, so the catch-up range of 7 to 7 gives "planets". A
// lone "planet" fits none of 7, 9, 2 and 4.
TEST_F(Bots, AimAtTheGapThenTheCatchUpRangeThenTheFallback) {
  Configure(6, "[9, 2, 4]");
  SetScores(5, 5);
  EXPECT_EQ(Answer<TightBotLogic>(kByLength), "pan");
  SetScores(10, 5);
  EXPECT_EQ(Answer<TightBotLogic>(kByLength), "plant");
  EXPECT_EQ(Answer<TightBotLogic>(kByLength), "at") << "it has just played its only word of five letters";
  SetScores(30, 5);
  EXPECT_EQ(Answer<TightBotLogic>(kByLength), "planets");
  EXPECT_EQ(Answer<TightBotLogic>({"planet"}), "");
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(Bots, ReportAndIgnoreInvalidRemoteNumbers) {
  Configure(32, "[2]");
  EXPECT_EQ(Answer<TightBotLogic>({"at", "planet"}), "planet");
  SetRemoteConfig(R"({"hint_constant_captured": {"MinPoints": 3, "MaxPoints": 2}})");
  EXPECT_EQ(Hint(kByLength), "planets");
  EXPECT_THAT(Problems(), testing::ElementsAre("game config invalid_value bot_tight",
                                               "game config invalid_value hint_constant_captured"));
}

TEST_F(Bots, TakeARememberedWordOnlyFromTheCandidates) {
  Configure(6, "[5]");
  Service<BotRepeatedWordsProvider>().TryAddWord("plant");
  EXPECT_EQ(Answer<TightBotLogic>({}), "");
  EXPECT_EQ(Hint({}), "");
  // "plan" has four letters, which neither the range nor the fallback of 5 reaches. Next, "slant"
  // beats the remembered "plant", but "plant" is repeated when it is the one candidate of five
  // letters.
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>({"plan"}), "");
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>({"plant", "slant"}), "slant");
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>({"plan", "plant"}), "plant");
}

TEST_F(Bots, ConstantCapturedReversesItsFallbackWhenBehindAndKeepsTwoForLast) {
  Configure(3, "[4, 2, 6]");
  const Words candidates = {"at", "plan", "planet"};
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>(candidates), "plan");
  // Twenty points behind, the fallback 4, 2, 6 is read from its end, so "planet" comes first. The
  // next answer is "plan" and not "at", because two is held back to the end.
  SetScores(20, 0);
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>(candidates), "planet");
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>(candidates), "plan");
}

TEST_F(Bots, ConstantCapturedSparesTheHumanAndPrefersItsOwnTiles) {
  Configure(3, "[4]");
  // Gives the human all of "plan", so "rise" wins while there is a choice, and "plan" is still
  // played when it stands alone.
  Give(1, {0, 1, 2, 3});
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>({"plan", "rise"}), "rise");
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>({"plan"}), "plan");
  // "rote" now holds two of the bot's tiles and "rise" none, yet the choice turns to "rote" only
  // once the last sorting type is Ascending.
  Give(2, {5, 9});
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>({"rise", "rote"}), "rise");
  Service<BotVocabularyProvider>().SetLastSortingType(WordsSortingType::Ascending);
  EXPECT_EQ(Answer<TightBotLogicConstantCaptured>({"rise", "rote"}), "rote");
}

TEST_F(Bots, NeutralTilesTakesTheLastTilesOnlyWhenAhead) {
  Configure(3, "[3]");
  // The two Es are the last neutral tiles. "set" leaves one of them, whereas "seed" takes both and
  // is chosen only when the bot leads by 1:0. "need" and "peed" have as many letters but use a
  // tile of the human's, and "steed" is longer than NeutralMaximumLength, 4.
  SetBoard("eesdtnp");
  Give(2, {2, 3, 4});
  Give(1, {5, 6, 6});
  const Words candidates = {"set", "need", "peed", "steed", "seed"};
  EXPECT_EQ(Answer<TightBotLogicNeutralTiles>(candidates), "set");
  SetScores(0, 1);
  EXPECT_EQ(Answer<TightBotLogicNeutralTiles>(candidates), "seed");
}

TEST_F(Bots, AHintTakesTheTopOfItsBandThenItsFallbackThenTheBestWord) {
  SetRemoteConfig(R"({"hint_constant_captured": {"MinPoints": 0, "MaxPoints": 255}})");
  EXPECT_EQ(Hint(kByLength), "planets");
  // No word reaches 255 points, so the first answer comes from the fallback, and the second, with
  // no five-letter word on offer, is the best word left.
  SetRemoteConfig(R"({"hint_constant_captured": {"MinPoints": 255, "MaxPoints": 255}})");
  EXPECT_EQ(Hint(kByLength), "plant");
  EXPECT_EQ(Hint({"at", "planet", "plates"}), "planet");
}

TEST_F(Bots, TheVocabularyOffersUnplayedWordsInTheOrderItDrew) {
  BotVocabularyProvider vocabulary(std::vector<std::string>{"noon", "no", "onto", "on", "too", "ton", "not"});
  // "noon" needs two Ns and the letters have one; "on" counts as played from the start and "ton"
  // is played next, which leaves four words.
  vocabulary.InitVocabularyForPreset("noot", {"on"}, Service<WordsList>());
  vocabulary.UpdateVocabularyForPreset("ton");
  std::set<WordsSortingType> drawn;
  for (int i = 0; i < 30; ++i) {
    vocabulary.ShufflePresetWithSorting();
    drawn.insert(vocabulary.LastSortingType());
    const Words& words = vocabulary.GetWordsForLetters("noot");
    ASSERT_THAT(words, testing::UnorderedElementsAre("no", "onto", "too", "not"));
    if (vocabulary.LastSortingType() == WordsSortingType::Random) continue;
    EXPECT_EQ(words.front(), vocabulary.LastSortingType() == WordsSortingType::Ascending ? "no" : "onto");
  }
  // With three equally likely orders, thirty draws would miss one about once in 64,000 runs.
  EXPECT_EQ(drawn.size(), 3);
}

TEST_F(Bots, TheVocabularyKeepsTheWordsThatTheBoardHasEnoughOfEachLetterFor) {
  BotVocabularyProvider vocabulary(
      std::vector<std::string>{"ab", "aab", "aaab", "bbb", "bbbb", "cc", "abc", "a-b", "d", "baba", "cabbage"});
  // The letters hold two As, three Bs and one C. That rules out "aaab", "bbbb" and "cc", while
  // "baba" and "cabbage" just fit; "abc" has been played.
  vocabulary.InitVocabularyForPreset("aabbbcgex", {"abc"}, Service<WordsList>());
  // Letters enough for every word, so that all the board's words show.
  EXPECT_THAT(vocabulary.GetWordsForLetters("aaaabbbbccccdgex"),
              testing::UnorderedElementsAre("ab", "aab", "bbb", "baba", "cabbage"));
}

TEST(BotRepeatedWordsProvider, KeepsTheLongWordsOfTheLastFiveGames) {
  BotRepeatedWordsProvider memory;
  const auto play = [&](const std::string& word) {
    memory.TryAddWord(word);
    memory.OnGameDone();
    memory.OnNewGameStarted();
  };
  for (int game = 1; game <= 7; ++game) play("game" + std::to_string(game));
  EXPECT_THAT(memory.UsedWords(), testing::ElementsAre("game3", "game4", "game5", "game6", "game7"));

  // Words of four letters are not kept, but their games still count, so the older words drop out.
  for (int game = 0; game < 20; ++game) play("four");
  EXPECT_THAT(memory.UsedWords(), testing::IsEmpty());
}

}  // namespace

}  // namespace tessaly::game
