/*
 * Checks the shipped word lists, their tries and definition packages, and the file and container
 * code beneath them. The list texts serve as the reference: tries are compared with them word by
 * word, and definitions are looked up for their words. Small hand-made files cover what the
 * shipped data cannot show, such as reference cycles, damaged tries and absent packages. Trie
 * look-ups are also compared with a plain walk from the root, so a fault shared by both would have
 * to show in the tests with fixed ranks.
 */
#include <unordered_set>

#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/utils/routine_manager.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "game/dictionary/definition_key.h"
#include "game/dictionary/packed_words.h"
#include "game/dictionary/streaming_asset_path_attribute.h"
#include "game/dictionary/word_definitions.h"
#include "game/dictionary/words_list.h"
#include "game/dictionary/words_list_collection.h"
#include "game/dictionary/words_list_wiktionary.h"
#include "game/files/file_utils.h"
#include "game/vocabulary/bot_vocabulary_catalog.h"
#include "storage/zvr/zvr_package_parser.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/game/game_test.h"

namespace tessaly::game {
namespace {

using namespace test;
using testing::HasSubstr;
using testing::StartsWith;
using Dictionary = GameTest;

base::Ref<WordsListCollection> Collection(const std::string& name) {
  return engine::Resources::Load<WordsListCollection>("game/dictionary/" + name);
}

/// Nodes are shared, so each is counted once and remembered.
std::size_t CountWords(const BinaryWordsReader& trie, std::uint32_t node,
                       std::unordered_map<std::uint32_t, std::size_t>& known) {
  if (known.contains(node)) return known[node];
  // Rank 0 marks a node that is only a beginning of longer words, so it adds nothing itself.
  std::size_t count = trie.RankAt(node) != 0;
  for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
    // Address 0 is the root, which is no node's child, so it can stand for "no such letter". Only
    // a to z are tried; a word with another letter would be missing from the count.
    if (const std::uint32_t child = trie.GetAddress(letter, node)) count += CountWords(trie, child, known);
  }
  // The remembered number is that of the words below this node, and a parent adds it again for
  // each path that leads here. Without the memory, shared endings would be walked once per path.
  return known[node] = count;
}

// The two checks complete each other. The loop shows that listed words have the right rank, and
// the count shows that the trie holds no others. The count also catches a word listed with rank 0
// but absent, as GetRank gives 0 for both.
TEST_F(Dictionary, TheTriesHoldExactlyTheirListsWithTheirRanks) {
  for (const char* name : {"main", "second"}) {
    WordsListWiktionary list(Collection(name), 255);
    list.SetupGameplayLanguage(GameplayLanguage::en);
    const auto lines = base::Split(Collection(name)->Collection()[0].LoadText(), '\n', base::EmptyParts::Skip);
    EXPECT_GT(lines.size(), 100'000);
    for (const std::string_view line : lines) {
      const std::size_t comma = line.find(',');
      ASSERT_EQ(list.Reader().GetRank(line.substr(0, comma)), base::ParseInt(line.substr(comma + 1))) << line;
    }
    std::unordered_map<std::uint32_t, std::size_t> known;
    EXPECT_EQ(CountWords(list.Reader(), 0, known), lines.size());
  }
}

TEST_F(Dictionary, AcceptsRealWordsAndRefusesJunk) {
  Launch();
  DictionaryManager answers(core::ProjectContext::GetInstance<WordsList>(),
                            std::make_shared<std::vector<std::string>>());
  for (const char* word : {"the", "cafe", "naive", "colour", "color", "app", "emojis", "qi", "Hand", "spade"}) {
    EXPECT_EQ(answers.IsAnswerValid(word), DictionaryCheckResult::Valid) << word;
  }
  for (const char* word : {"", "a", "bs", "kb", "ls", "hel", "hand1", "straße", "london", "wetbacks"}) {
    EXPECT_EQ(answers.IsAnswerValid(word), DictionaryCheckResult::NotWord) << word;
  }
  // A word already played answers Existing, so the played answers are consulted as well as the
  // dictionary.
  answers.AddNewAnswer("xyzzy");
  EXPECT_EQ(answers.IsAnswerValid("xyzzy"), DictionaryCheckResult::Existing);
  EXPECT_EQ(answers.LastAnswer(), "xyzzy");
}

// Definitions lie in a package of packages, the outer one keyed by a word's first two letters. The
// loop goes through the list once, opens the inner package whenever those letters change, and
// gathers which words are defined, and which of those are common.
TEST_F(Dictionary, EveryBotWordIsCommonAndDefinedAndMostOthersAreDefined) {
  const WordsListData& data = Collection("main")->Collection()[0];
  std::unordered_set<std::string> defined;
  std::unordered_set<std::string> common;
  // Holds the defined words and all words, under true for ranks up to 35. They are doubles so that
  // the shares below are not cut to whole numbers.
  std::map<bool, std::pair<double, double>> definedOfAllByPopularity;
  storage::ZVRPackageParser outer;
  ASSERT_TRUE(outer.Initialize(data.GetDefinitionsFullStreamingPath()));
  std::string beginning;
  std::optional<storage::QuickZvrPackageParser> inner;
  for (const std::string& line : base::Split(data.LoadText(), '\n', base::EmptyParts::Skip)) {
    const std::string word = line.substr(0, line.find(','));
    // exchange stores the new beginning and hands back the old one. The empty start differs from
    // the first word's beginning, so inner is filled before its first use.
    if (std::exchange(beginning, word.substr(0, 2)) != word.substr(0, 2)) {
      // A new parser replaces the old one even if the outer package has nothing for these letters;
      // otherwise words would be sought in the package of the previous beginning.
      inner.emplace();
      if (auto bytes = outer.ResourceBytes(beginning)) inner->Initialize(std::move(*bytes));
    }
    const int rank = base::ParseInt(line.substr(word.size() + 1)).value();
    auto& [withDefinition, all] = definedOfAllByPopularity[rank <= 35];
    ++all;
    if (!inner->ContainsHash(word)) continue;
    ++withDefinition;
    defined.insert(word);
    // Comes after the check for a definition, so a word in this set is both defined and of rank 20
    // or lower. The test of the bot's words relies on that.
    if (rank <= 20) common.insert(word);
  }
  const auto [popular, rare] = std::pair(definedOfAllByPopularity[true], definedOfAllByPopularity[false]);
  EXPECT_GE(popular.first / popular.second, 0.99);
  EXPECT_GE((popular.first + rare.first) / (popular.second + rare.second), 0.8);

  const auto botWords = engine::Resources::Require<BotVocabularyCatalog>("game/bot_vocabulary").LoadPopularWords();
  EXPECT_GT(botWords.size(), 9'000);
  // The opponent plays only the words of the two smallest sizes of the lists, which a casual player knows.
  for (const std::string& word : botWords) ASSERT_TRUE(common.contains(word)) << word;
  for (const char* word : {"shit", "farted", "bitches", "cs", "dinnered", "spank", "mattes", "baulks", "meting"})
    EXPECT_EQ(std::ranges::count(botWords, word), 0) << word;
}

TEST_F(Dictionary, DefinesBaseWordsFormsAndSecondListWords) {
  Launch();
  const auto& definitions = Service<WordDefinitions>();
  const auto define = [&](const char* word) { return definitions.GetDefinitions(word).value(); };
  EXPECT_THAT(define("dog"), StartsWith("noun\n1. a member of the genus Canis"));
  EXPECT_THAT(define("geese"), StartsWith("plural of goose (noun)\n"));
  EXPECT_THAT(define("went"), StartsWith("past form of go (verb)\n"));
  EXPECT_THAT(define("hoping"), StartsWith("present participle of hope (verb)\n"));
  EXPECT_THAT(define("hopping"), StartsWith("present participle of hop (verb)\n"));
  EXPECT_EQ(define("whom"), "pronoun\nthe object form of 'who'");
  EXPECT_THAT(define("guinea"), testing::Not(HasSubstr("Italian")));
  EXPECT_TRUE(Service<WordsList>().ContainsWordOxford("zydecos"));
  EXPECT_THAT(definitions.GetDefinitionsFromOxford("zydecos").value(), StartsWith("plural of zydeco (noun)\n"));

  // A miss in the second list leaves no problem behind, which is why Problems is checked here,
  // before the misses in the main list that do.
  EXPECT_EQ(definitions.GetDefinitionsFromOxford("xyzzy"), "");
  EXPECT_THAT(Problems(), testing::IsEmpty());
  // "dogx" has a package for "do" but no entry in it, while "qq" has no package at all; the two
  // reports name different places for that reason.
  EXPECT_EQ(define("dogx"), "");
  EXPECT_EQ(define("qq"), "");
  EXPECT_THAT(Problems(), testing::ElementsAre("game do no_data dogx", "game words/main.zvr no_data qq"));
}

TEST_F(Dictionary, TheSecondPackageFollowsReferencesAndSurvivesACycle) {
  Launch();
  EXPECT_EQ(DefinitionKey(u"abc"), 834);
  std::vector<storage::ZvrResource> resources;
  // A line holds the word and a kind. Kind 0 is followed by the part of speech and the text, while
  // 1 and 2 name another word to look up. "loop" refers to itself and "odd" has an unknown kind.
  for (const std::string line : {"run|0|verb|go fast", "ran|2|run", "rann|1|ran", "loop|1|loop", "odd|7|x"}) {
    const int key = DefinitionKey(base::ToUtf16(line.substr(0, line.find('|'))));
    // A resource is named by the word's key and may hold several words. The "other" line makes the
    // reader compare the word as well, and the line ends must not become part of the text.
    resources.push_back({std::to_string(key), base::ToBytes("other|0|x\r\n" + line + "\r\n")});
  }
  const TempFolder folder;
  const auto collection = engine::CreateAsset<WordsListCollection>();
  const std::string path = StreamingAssetPathAttribute::ValueFromPathAndGuid(folder / "second.zvr", "id");
  base::ReadContext context;
  base::FromValue(base::Value::Map{{"collection", base::ToValue(std::vector{WordsListData{
                                                      .Language = GameplayLanguage::en, .DefinitionPath = path}})}},
                  *collection, context);
  const WordDefinitions definitions(collection, collection, core::ProjectContext::GetInstance<WordsList>());
  // The package does not exist yet, which gives nullopt and not the empty string of a word without
  // a definition. The same object finds the file once it is written, so the failure must not be
  // remembered.
  EXPECT_EQ(definitions.GetDefinitionsFromOxford("run"), std::nullopt);

  base::WriteFile(folder / "second.zvr", storage::WriteZvrPackage(resources, true));
  std::string parent;
  // Goes from "rann" to "ran" to "run", and parent receives the last word of the chain, whose text
  // is returned.
  EXPECT_EQ(definitions.GetDefinitions("rann", parent), "verb\ngo fast");
  EXPECT_EQ(parent, "run");
  EXPECT_EQ(definitions.GetDefinitionsFromOxford("loop"), "");
  EXPECT_EQ(definitions.GetDefinitionsFromOxford("odd"), "");
}

TEST_F(Dictionary, AnUnknownLanguageIsRefused) {
  WordsListWiktionary list(Collection("main"), 255);
  EXPECT_THROW(list.SetupGameplayLanguage(GameplayLanguage::de), base::ArgumentError);
  // Case and region of the code are ignored, and a language that the collection lacks falls back
  // to English.
  EXPECT_EQ(Collection("main")->GetAvailableGameplayLanguage("DE-at"), GameplayLanguage::de);
  EXPECT_EQ(Collection("main")->GetAvailableGameplayLanguage("fr"), GameplayLanguage::en);
}

TEST_F(Dictionary, AShippedFileIsCopiedOutOnceAndAFailureReported) {
  const TempFolder folder;
  const auto copy = [&](const char* name, bool replace) {
    const auto request =
        std::make_shared<CopyFileRequest>(engine::Device::StreamingAssetsPath() / name, folder / "new/copy", replace);
    // The copy runs as a routine, so frames have to pass until it stops; Result is read only after
    // that.
    const auto routine = core::RoutineManager::StartCor(FileUtils::CopyFile(request));
    RunUntil([&] { return !routine.IsRunning(); }, 600);
    return request->Result;
  };
  EXPECT_TRUE(copy("words/NOTICE-wordnet.txt", false));
  // With replace off, the existing copy stays as it is and no problem is reported. The missing
  // source fails even with replace on, must leave the copy intact, and accounts for the single
  // report.
  EXPECT_FALSE(copy("words/NOTICE-scowl.txt", false));
  EXPECT_FALSE(copy("words/missing", true));
  EXPECT_THAT(base::ReadTextFile(folder / "new/copy"), HasSubstr("Princeton"));
  EXPECT_THAT(Problems(), testing::ElementsAre(HasSubstr("write_exception web request result")));
}

/// The rank by stepping from the root one letter at a time, which is what a look-up must agree with.
std::optional<std::uint8_t> RankByLetters(const BinaryWordsReader& trie, std::string_view word) {
  // Keeps two outcomes apart: nullopt means that the path breaks off, while 0 means that it exists
  // but ends on no word. The empty word gives the root's own rank.
  std::uint32_t node = 0;
  for (const char16_t letter : base::ToUtf16(word)) {
    if ((node = trie.GetAddress(letter, node)) == 0) return std::nullopt;
  }
  return trie.RankAt(node);
}

void ExpectLookUpsAsLetterByLetter(const BinaryWordsReader& trie, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    const std::optional<std::uint8_t> rank = RankByLetters(trie, word);
    // A prefix exists exactly when the walk reaches its end, whether or not a word ends there.
    ASSERT_EQ(trie.ContainsWordPrefix(word), rank.has_value()) << word;
    ASSERT_EQ(trie.GetRank(word), rank.value_or(0)) << word;
  }
}

TEST_F(Dictionary, LookUpsAgreeWithALetterByLetterWalkWhateverTheStart) {
  // The words of both lists, their starts, their changes in each of the first four letters, and what is no letter.
  std::vector<std::string> probes = {
      "", "a", "zz", "ß", "äbc", "aß", "abß", "Abc", "a1c", "ab-", "abcdefghijklmnopqrstuvwxyz"};
  for (const char* name : {"main", "second"}) {
    const auto lines = base::Split(Collection(name)->Collection()[0].LoadText(), '\n', base::EmptyParts::Skip);
    // Takes every seventh word. For "cat" this makes four beginnings, from "" to "cat", and three
    // places with five letters each, 19 probes in all.
    for (std::size_t line = 0; line < lines.size(); line += 7) {
      const std::string word(lines[line].substr(0, lines[line].find(',')));
      for (std::size_t length = 0; length <= word.size(); ++length) probes.push_back(word.substr(0, length));
      for (std::size_t at = 0; at < std::min<std::size_t>(word.size(), 4); ++at) {
        for (const char letter : {'a', 'q', 'z', 'Q', '\''})
          probes.push_back(std::string(word).replace(at, 1, 1, letter));
      }
    }
  }
  // Both tries get the probes of both lists, so each is also asked for words that come from the
  // other.
  for (const char* name : {"main", "second"}) {
    WordsListWiktionary list(Collection(name), 255);
    list.SetupGameplayLanguage(GameplayLanguage::en);
    ExpectLookUpsAsLetterByLetter(list.Reader(), probes);
  }
}

TEST(BinaryWordsReader, TakesGermanStartsOfThreeLettersAsTheWalkDoes) {
  // "äöü" is a word of rank 5 and "äöüa" one of rank 9, whose address is the file's last three bytes; the child of
  // "äöö" lies outside the file.
  const base::Bytes bytes = {0,    26,   1,    6,  0, 0, 0, 27, 1, 12, 0, 0, 0,  27, 2,
                             0xF0, 0xFF, 0xFF, 24, 0, 0, 9, 0,  0, 5,  0, 1, 21, 0,  0};
  const BinaryWordsReader trie(bytes, LanguageHelperDe(), false);
  EXPECT_EQ(trie.GetRank("äöü"), 5);
  EXPECT_EQ(trie.GetRank("äöüa"), 9);
  // Each umlaut takes two bytes in UTF-8, so "äöü" is three letters but six bytes, and a look-up
  // that counted bytes would part from the walk here. The other probes leave the path early, go
  // past its end or change the case.
  ExpectLookUpsAsLetterByLetter(trie, {"ä", "äö", "äöö", "äööa", "äöüb", "äöüaa", "aöü", "aäö", "Äöü", "äöß", "äöüä"});
}

TEST(BinaryWordsReader, WalksGermanLettersAndStaysInsideADamagedFile) {
  // The root has the slots ä and ö; "ä" is a word of rank 7, and the child of ö lies outside the file.
  const base::Bytes bytes = {0, 26, 2, 9, 0, 0, 200, 0, 0, 7, 0, 9};
  const TempFolder folder;
  base::WriteFile(folder / "trie", bytes);
  // Bytes in memory and a mapped file must behave alike. The readers live only as long as the
  // loop, so the mapping is released before the folder is removed.
  for (const BinaryWordsReader& trie :
       {BinaryWordsReader(bytes, LanguageHelperDe(), false),
        BinaryWordsReader(std::make_shared<const base::MappedFile>(folder / "trie"), LanguageHelperDe(), false)}) {
    EXPECT_EQ(trie.GetRank("ä"), 7);
    EXPECT_TRUE(trie.ContainsWordPrefix(""));
    // Three ways to fail: "ö" has a slot that points outside the file, "ü" and "z" have none, and
    // "äb" asks for a child that "ä" lacks. "Ä" shows that the reader does not fold case.
    for (const char* word : {"ö", "ü", "z", "äb", "Ä"}) EXPECT_FALSE(trie.ContainsWordPrefix(word)) << word;
  }
}

TEST(BinaryWordsReader, FindsNoWordInAFileShorterThanItsRoot) {
  const TempFolder folder;
  base::WriteFile(folder / "trie", base::Bytes{1, 0});
  for (const BinaryWordsReader& trie :
       {BinaryWordsReader(base::Bytes{1, 0}, LanguageHelperEn(), false),
        BinaryWordsReader(std::make_shared<const base::MappedFile>(folder / "trie"), LanguageHelperEn(), false)}) {
    // The root cannot be read in full, so it has to count as no word and as having no children.
    EXPECT_EQ(trie.RankAt(0), 0);
    EXPECT_FALSE(trie.ContainsWordPrefix("a"));
  }
}

// Indexing from begin and subtracting iterators, as the test below does, depend on this.
static_assert(std::ranges::random_access_range<PackedWords>);

TEST(PackedWords, GiveTheirWordsInOrderWithRepeatsAndEmptyOnes) {
  // The empty word must keep its own place, or the words after it would move up by one.
  const Words words = {"tile", "", "tile", "über"};
  const PackedWords packed(words);
  EXPECT_EQ(packed.size(), words.size());
  EXPECT_THAT(std::vector(packed.begin(), packed.end()), testing::ElementsAreArray(words));
  EXPECT_EQ(packed.begin()[3], "über");
  EXPECT_EQ(packed.end() - packed.begin(), 4);
  const PackedWords none;
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(none.begin() == none.end());
}

}  // namespace

}  // namespace tessaly::game
