// Makes the word lists, tries and definition packages from SCOWL, WordNet and our own lists in assets/words.

#include <algorithm>
#include <iostream>

#include "game/vocabulary/bot_vocabulary_data.h"
#include "storage/serializer/generated.h"
#include "words/definition.h"
#include "words/own_definitions.h"
#include "words/packages.h"
#include "words/text_file.h"
#include "words/trie_builder.h"
#include "words/wordnet.h"

namespace tessaly::words {
namespace {

using Path = std::filesystem::path;

/// One of the two lists.
struct WordList {
  RankedWords words;
  Definitions definitions;
};

// Writes three files that differ only in their extension: the words with their ranks as text, the
// trie and the packed definitions.
void WriteList(const Path& stem, const WordList& list, const base::Bytes& package) {
  std::string text;
  // The rank is a byte, but to_string takes it as an int, so 20 comes out as the digits "20".
  for (const auto& [word, rank] : list.words) text += word + ',' + std::to_string(rank) + '\n';
  WriteText(stem.string() + ".txt", text);
  WriteText(stem.string() + ".trie", base::AsText(BuildTrie(list.words)));
  WriteText(stem.string() + ".zvr", base::AsText(package));
  std::cout << stem.filename().string() << ": " << list.words.size() << " words, " << list.definitions.size()
            << " defined\n";
}

void WriteVocabulary(const Path& output, const game::BotVocabularyData& vocabulary) {
  WriteText(output / "popular.bin",
            base::AsText(game::BotVocabularyDataGeneratedContainer::SerializeContainer(vocabulary)));
}

// Looks at the bases as well as the word, so one entry in playerOnly also keeps out the forms that
// Define traces back to it.
bool SuitsTheOpponent(const std::string& word, const Definition& definition, const WordSet& playerOnly) {
  const auto isPlayerOnly = [&](const std::string& candidate) { return playerOnly.Contains(candidate); };
  return !definition.isDerived && !isPlayerOnly(word) && std::ranges::none_of(definition.bases, isPlayerOnly);
}

void Build(const Path& scowl, const Path& wordNet, const Path& curated, const Path& output) {
  const WordSet slurs(curated / "slurs.txt");
  const WordSet playerOnly(curated / "player_only.txt");
  const RankedWords words = CollectWords(scowl, curated, slurs);
  // The words must be collected first, because they are an input here. Our own definitions follow,
  // since they replace entries that are already in the lexicon, and both steps must be over before
  // Define reads it.
  Lexicon lexicon = ReadWordNet(wordNet, words, slurs);
  AddOwnDefinitions(curated / "definitions.txt", lexicon);

  WordList main;
  WordList second;
  game::BotVocabularyData vocabulary;
  for (const auto& [word, rank] : words) {
    WordList& list = rank == kSecondListRank ? second : main;
    // The words arrive in alphabetical order, so each belongs at the end of its map and the hint
    // spares a search.
    list.words.emplace_hint(list.words.end(), word, rank);
    std::optional<Definition> definition = Define(word, lexicon);
    // A word without a definition stays in its list and trie, but gets no text and is not offered
    // to the opponent.
    if (!definition) continue;
    if (rank <= kLastCommonRank && SuitsTheOpponent(word, *definition, playerOnly)) vocabulary.Words.push_back(word);
    list.definitions.emplace_hint(list.definitions.end(), word, std::move(definition->text));
  }

  // By now the inputs have been read and the words defined, so an input that cannot be read leaves
  // the earlier output as it was.
  std::filesystem::create_directories(output);
  WriteList(output / "main", main, PackMainDefinitions(main.definitions));
  WriteList(output / "second", second, PackSecondDefinitions(second.definitions));
  WriteVocabulary(output, vocabulary);
}

}  // namespace
}  // namespace tessaly::words

int main(int count, char** arguments) {
  // The program's own name counts as an argument, so four folders make five. Wrong usage returns 2
  // and a failed build 1.
  if (count != 5) {
    std::cerr << "usage: tessaly-words SCOWL_FOLDER WORDNET_FOLDER CURATED_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    tessaly::words::Build(arguments[1], arguments[2], arguments[3], arguments[4]);
  } catch (const std::exception& error) {
    std::cerr << "tessaly-words: " << error.what() << '\n';
    return 1;
  }
}
