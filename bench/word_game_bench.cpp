#include <benchmark/benchmark.h>
#include <malloc.h>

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
#include "word_floor.h"

namespace tessaly::bench {
namespace {

using namespace game;

/// It starts the native services, which a process can do once: every benchmark here has a fixed number of iterations,
/// so that its function runs once, and scripts/bench gives it a process of its own.
struct RunningGame final : test::GameTest {
  RunningGame() { Launch(); }
  void TestBody() override {}
};

double Percentile(std::vector<double> values, int percent) {
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

std::vector<std::string> ShuffledWords(const WordsList& list) {
  std::vector<std::string> words(list.AllWords().begin(), list.AllWords().end());
  engine::SharedRandom().Shuffle(words);
  return words;
}

void DictionaryLookUp(benchmark::State& state) {
  RunningGame game;
  const auto& list = game.Service<WordsList>();
  const std::vector<std::string> words = ShuffledWords(list);
  // Filled in alphabetical order, like the tries: in the order of the look-ups its nodes would be read in sequence.
  std::unordered_set<std::string> set;
  for (const std::string_view word : list.AllWords()) set.emplace(word);
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(list.Contains(words[next++ % words.size()]));
  const double reference = Milliseconds([&] {
    for (std::size_t i = 0; i < next; ++i) benchmark::DoNotOptimize(set.contains(words[i % words.size()]));
  });
  state.SetLabel(base::Format("std::unordered_set: {0:0.000} us", reference * 1000 / next));
}
BENCHMARK(DictionaryLookUp)->Iterations(3'000'000);

void VocabulariesFor36Tiles(benchmark::State& state) {
  RunningGame game;
  const auto& list = game.Service<WordsList>();
  for (auto _ : state) {
    game.Service<BotVocabularyProvider>().InitVocabularyForPreset(kLargeBoard, {}, list);
    game.Service<PlayerVocabularyProvider>().InitVocabularyForPreset(kLargeBoard, {});
  }
  const double reference = Milliseconds([&] {
    for (auto i = state.iterations(); i > 0; --i)
      benchmark::DoNotOptimize(CountByPlainScan(list.AllWords(), kLargeBoard));
  });
  state.SetLabel(base::Format("at most twice a plain scan: {0:0.000} ms", reference / state.iterations()));
}
BENCHMARK(VocabulariesFor36Tiles)->Iterations(100);

/// The hint plays the human's side, on boards of every size and under every win condition.
void WholeMatch(benchmark::State& state) {
  RunningGame game;
  std::vector<double> botMoves;
  std::vector<double> hints;
  int number = 0;
  for (auto _ : state) {
    constexpr int kSizes[] = {20, 25, 30, 36};
    constexpr int kTargets[] = {50, 6, 0, 50};
    std::string letters(kLargeBoard);
    engine::SharedRandom().Shuffle(letters);
    letters.resize(kSizes[number / 4 % 4]);
    test::StoreNewMatch(base::Format("{0},,,{1},{2},{3}", letters, kTargets[number % 4], number % 4, number / 16 % 2));
    ++number;
    for (const auto match = test::OpenMatch(); !match->IsGameCompleted();) {
      std::optional<BotAnswer> answer;
      (match->IsBot() ? botMoves : hints).push_back(Milliseconds([&] { answer = test::ChooseWord(*match); }));
      if (!answer) break;
      test::PlayTurn(*match, answer->Cells);
    }
  }
  state.counters["bot p99 ms"] = Percentile(botMoves, 99);
  state.counters["hint p99 ms"] = Percentile(hints, 99);
  state.SetLabel("a move or a hint: at most 2 ms");
}
BENCHMARK(WholeMatch)->Iterations(1000);

void Definition(benchmark::State& state) {
  RunningGame game;
  const auto& list = game.Service<WordsList>();
  const auto& definitions = game.Service<WordDefinitions>();
  const std::vector<std::string> words = ShuffledWords(list);
  std::vector<double> times;
  for (auto _ : state) {
    const std::string& word = words[times.size()];
    times.push_back(Milliseconds([&] {
      benchmark::DoNotOptimize(list.ContainsWordOxford(word) ? definitions.GetDefinitionsFromOxford(word)
                                                             : definitions.GetDefinitions(word));
    }));
  }
  state.counters["p99 ms"] = Percentile(times, 99);
  state.SetLabel("at most 1 ms");
}
BENCHMARK(Definition)->Iterations(5000);

double HeapMebibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void DictionaryStart(benchmark::State& state) {
  RunningGame game;
  const std::vector collections = {engine::Resources::Load<WordsListCollection>("game/dictionary/main"),
                                   engine::Resources::Load<WordsListCollection>("game/dictionary/second")};
  for (auto _ : state) {
    const double before = HeapMebibytes();
    const auto list = std::make_shared<WordsList>(collections, 255);
    list->SetupGameplayLanguage(GameplayLanguage::en);
    PlayerVocabularyProvider vocabulary(list);
    vocabulary.InitVocabularyForPreset(kLargeBoard, {});
    state.counters["MiB"] = HeapMebibytes() - before;
  }
  state.SetLabel("about 50 ms, at most 20 MiB");
}
BENCHMARK(DictionaryStart)->Iterations(10);

}  // namespace
}  // namespace tessaly::bench
