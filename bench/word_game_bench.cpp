/*
 * Measures CPU time and memory for the word game's dictionary, vocabularies, moves and
 * definitions, and reports each figure with its limit. Each measurement launches its own game,
 * gathers samples over many rounds, matches or words, and reduces them before reporting. Some
 * limits are fixed amounts. The others are multiples of a simpler reference, timed in the same
 * rounds so that a slow machine slows both sides.
 */
#include <unordered_set>

#include "base/format.h"
#include "engine/assets/resources.h"
#include "engine/device/shared_random.h"
#include "game/dictionary/word_definitions.h"
#include "game/dictionary/words_list.h"
#include "game/dictionary/words_list_collection.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "game/vocabulary/player_vocabulary_provider.h"
#include "support/game/game_test.h"
#include "support/measurement.h"
#include "support/program.h"
#include "support/word_floor.h"

namespace tessaly::bench {
namespace {

using namespace game;

struct RunningGame final : Running<test::GameTest> {
  RunningGame() { Launch(); }
};

// The words are copied before the shuffle, so the list keeps its own order while callers visit it
// in a random one.
std::vector<std::string> ShuffledWords(const WordsList& list) {
  std::vector<std::string> words(list.AllWords().begin(), list.AllWords().end());
  engine::SharedRandom().Shuffle(words);
  return words;
}

MEASUREMENT(DictionaryLookUp) {
  RunningGame game;
  const auto& list = game.Service<WordsList>();
  const std::vector<std::string> words = ShuffledWords(list);
  // Filled in alphabetical order, like the tries: in the order of the look-ups its nodes would be read in sequence.
  std::unordered_set<std::string> set;
  for (const std::string_view word : list.AllWords()) set.emplace(word);
  // Gives the mean of one call: the CPU time of a whole pass divided by the number of words.
  // `DoNotOptimize` keeps the compiler from dropping calls whose answers nobody reads.
  const auto timeOfOne = [&](auto contains) {
    return CpuTimeOf([&] {
             for (const std::string& word : words) benchmark::DoNotOptimize(contains(word));
           }) /
           static_cast<double>(words.size());
  };
  Samples lookUps;
  Samples references;
  // The two containers take turns, so a disturbance tends to touch both, and a median of 15 values
  // ignores a few bad rounds.
  for (int round = 0; round < 15; ++round) {
    lookUps.Add(timeOfOne([&](const std::string& word) { return list.Contains(word); }));
    references.Add(timeOfOne([&](const std::string& word) { return set.contains(word); }));
  }
  Report("a dictionary look-up", Ms(lookUps.Median()), AtMostTimes(1, "std::unordered_set", Ms(references.Median())));
}

MEASUREMENT(VocabulariesFor36Tiles) {
  RunningGame game;
  const auto& list = game.Service<WordsList>();
  Samples setUps;
  Samples scans;
  for (int round = 0; round < 50; ++round) {
    // Both set-ups count as one sum. If the scan's median were 3 ms, the limit would be 6 ms.
    setUps.Add(CpuTimeOf([&] {
      game.Service<BotVocabularyProvider>().InitVocabularyForPreset(kLargeBoard, {}, list);
      game.Service<PlayerVocabularyProvider>().InitVocabularyForPreset(kLargeBoard, {});
    }));
    scans.Add(CpuTimeOf([&] { benchmark::DoNotOptimize(CountByPlainScan(list.AllWords(), kLargeBoard)); }));
  }
  Report("both vocabularies for 36 tiles", Ms(setUps.Median()), AtMostTimes(2, "a plain scan", Ms(scans.Median())));
}

/// The hint plays the human's side, on boards of every size and under every win condition.
MEASUREMENT(MovesAndHints) {
  RunningGame game;
  Samples botMoves;
  Samples hints;
  for (int number = 0; number < 1000; ++number) {
    constexpr int kSizes[] = {20, 25, 30, 36};
    constexpr int kTargets[] = {50, 6, 0, 50};
    std::string letters(kLargeBoard);
    engine::SharedRandom().Shuffle(letters);
    // Cut after the shuffle, so a small board gets a random part of the letters. The preset must
    // hold 36 letters, or the largest size would be padded with zero characters.
    letters.resize(kSizes[number / 4 % 4]);
    // The settings repeat every 32 matches. Number 27 gives size 27 / 4 % 4 = 2, so 30 letters,
    // then target 50, condition 3 and a last field of 1.
    test::StoreNewMatch(base::Format("{0},,,{1},{2},{3}", letters, kTargets[number % 4], number % 4, number / 16 % 2));
    for (const auto match = test::OpenMatch(); !match->IsGameCompleted();) {
      std::optional<BotAnswer> answer;
      (match->IsBot() ? botMoves : hints).Add(CpuTimeOf([&] { answer = test::ChooseWord(*match); }));
      // Without an answer no turn is played, so the match would never complete and the loop never
      // end.
      if (!answer) break;
      test::PlayTurn(*match, answer->Cells);
    }
  }
  Report("a bot move: 99th percentile of 1000 matches", Ms(botMoves.Percentile(99)), AtMost(Ms(2)));
  Report("a hint: 99th percentile of 1000 matches", Ms(hints.Percentile(99)), AtMost(Ms(2)));
}

MEASUREMENT(Definition) {
  RunningGame game;
  const auto& list = game.Service<WordsList>();
  const auto& definitions = game.Service<WordDefinitions>();
  const std::vector<std::string> words = ShuffledWords(list);
  Samples times;
  // Needs a list of at least 5000 words, as `first` does not check. Each word is its own sample,
  // so about 50 slow words may lie above the percentile.
  for (const std::string& word : std::span(words).first(5000)) {
    times.Add(CpuTimeOf([&] {
      benchmark::DoNotOptimize(list.ContainsWordOxford(word) ? definitions.GetDefinitionsFromOxford(word)
                                                             : definitions.GetDefinitions(word));
    }));
  }
  Report("a definition: 99th percentile", Ms(times.Percentile(99)), AtMost(Ms(1)));
}

MEASUREMENT(DictionaryStart) {
  RunningGame game;
  // Loaded before the clock starts and before the heap is read, so neither figure includes it.
  const std::vector collections = {engine::Resources::Load<WordsListCollection>("game/dictionary/main"),
                                   engine::Resources::Load<WordsListCollection>("game/dictionary/second")};
  Samples times;
  Samples sizes;
  for (int round = 0; round < 9; ++round) {
    const double before = HeapMiB();
    times.Add(CpuTimeOf([&] {
      const auto list = std::make_shared<WordsList>(collections, 255);
      list->SetupGameplayLanguage(GameplayLanguage::en);
      PlayerVocabularyProvider vocabulary(list);
      vocabulary.InitVocabularyForPreset(kLargeBoard, {});
      // Read while the list and the vocabulary are alive, since both are destroyed when the lambda
      // returns.
      sizes.Add(HeapMiB() - before);
    }));
  }
  Report("the dictionary: CPU until it is ready", Ms(times.Median()), AtMost(Ms(50)));
  Report("the dictionary: memory", MiB(sizes.Most()), AtMost(MiB(20)));
}

}  // namespace
}  // namespace tessaly::bench
