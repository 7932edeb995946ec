/*
 * Plays for the point targets while limiting how many letters of a word may attack the human's
 * open tiles. GetAnswer values the tiles, lets LetterOwners judge the candidates, and raises the
 * limit until a word fits. If none does, it repeats a remembered word. Targets stay the same
 * throughout; only the set of allowed words grows.
 */
#include "game/bots/tight_bot_logic_constant_captured.h"

#include <algorithm>

#include "core/di/project_context.h"
#include "engine/device/shared_random.h"
#include "game/vocabulary/bot_repeated_words_provider.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "game/vocabulary/sort_helper.h"

namespace tessaly::game {
namespace {

/// The attack limit is drawn from this range, without its upper end.
constexpr int kPlayerCapturedCellsMaxCountMin = 1;
constexpr int kPlayerCapturedCellsMaxCountMax = 4;
constexpr int kLastFallbackPoint = 2;

// LetterOwners recognises the human's open tiles by the `Opponent` weight alone, so no other kind
// may share that value.
constexpr BotPointSystem kPrioritySystem{.Empty = GameConstants::BotConstantCapture::EmptyPriority,
                                         .Player = GameConstants::BotConstantCapture::BotPriority,
                                         .PlayerProtected = 0,
                                         .Opponent = GameConstants::BotConstantCapture::OpponentPriority,
                                         .OpponentProtected = 0};

/// Judges words by letter, not by tile: every use of a letter counts as an attack if the human has an open tile with
/// it, else as the bot's own if it has one, else as neutral.
class LetterOwners {
 public:
  LetterOwners(const Alphabet& alphabet, const CharacterPoints& tiles) : _alphabet(alphabet) {
    for (std::size_t letter = 0; letter < Alphabet::kSlots; ++letter) {
      const std::vector<BotCellInfo>& ofLetter = tiles.TilesOf(letter);
      const auto humanTiles = std::ranges::count(ofLetter, kPrioritySystem.Opponent, &BotCellInfo::Priority);
      _humanTiles += static_cast<int>(humanTiles);
      // The list is sorted by priority, so its front is the tile that a word would take first. A
      // letter without tiles keeps 0.
      if (!ofLetter.empty())
        _priorities[letter] = humanTiles > 0 ? kPrioritySystem.Opponent : ofLetter.front().Priority;
    }
  }

  int HumanTiles() const { return _humanTiles; }

  // Counts uses of letters, not tiles: if the human has one open A, a word with two of them makes
  // two attacks, even when the bot owns another A.
  int Attacks(std::string_view word) const {
    int attacks = 0;
    for (std::size_t at = 0; at < word.size();)
      attacks += _priorities[_alphabet.Next(word, at)] == kPrioritySystem.Opponent;
    return attacks;
  }

  /// Keeps the order of the lengths, and within one length puts the most useful words first.
  Words SortByRank(const Words& words) const {
    Words sorted;
    std::vector<RankedWord> ranked;
    for (const WordLengthItem& group : SortHelper::GroupByLength(words)) {
      ranked.clear();
      for (const std::string_view word : group.Words) ranked.push_back({word, Rank(word)});
      for (const RankedWord& item : SortHelper::CountingSortByRankDescending(ranked)) sorted.push_back(item.Word);
    }
    return sorted;
  }

 private:
  int Rank(std::string_view word) const {
    int rank = 0;
    for (std::size_t at = 0; at < word.size();) rank += _priorities[_alphabet.Next(word, at)];
    return rank;
  }

  const Alphabet& _alphabet;
  std::array<int, Alphabet::kSlots> _priorities{};
  int _humanTiles = 0;
};

}  // namespace

TightBotLogicConstantCaptured::TightBotLogicConstantCaptured(const BotConfig& config, const BotServices& services)
    : TightBotLogic(config, services, kConstantCapturedPoints),
      _botVocabularyProvider(core::ProjectContext::GetInstance<BotVocabularyProvider>()) {}

std::optional<BotAnswer> TightBotLogicConstantCaptured::GetAnswer(const Words& candidates, const Tiles& cells,
                                                                  const BotInputData& input) {
  const Targets targets = ChooseTargets(ScoreOf(input.OpponentId), ScoreOf(input.ActivePlayerId));
  // These priorities must be the ones that LetterOwners compares against, while the points still
  // come from `kConstantCapturedPoints`.
  const CharacterPoints tiles = GetPointsDictionary(cells, input.ActivePlayerId, kPrioritySystem);
  const LetterOwners owners(Letters(), tiles);
  const bool isRanked = _botVocabularyProvider->LastSortingType() != WordsSortingType::Random;

  const int firstLimit = engine::SharedRandom().Range(kPlayerCapturedCellsMaxCountMin, kPlayerCapturedCellsMaxCountMax);
  // The outer `max` ensures at least one pass. With a first limit of 3 and one human tile, only 3
  // is tried; with a first limit of 1 and three such tiles, it goes 1, 2, 3, unless MaxWordLetters
  // is lower.
  const int lastLimit = std::max(firstLimit, std::min(owners.HumanTiles(), GameConstants::MaxWordLetters));
  for (int limit = firstLimit; limit <= lastLimit; ++limit) {
    // Starts from all candidates again, because a higher limit readmits words that the last pass
    // removed.
    Words allowed = candidates;
    std::erase_if(allowed, [&](std::string_view word) { return owners.Attacks(word) > limit; });
    if (isRanked) allowed = owners.SortByRank(allowed);
    if (auto answer = SubmitAnswer(FindAnswer(targets, allowed, tiles), tiles)) return answer;
  }
  return SubmitAnswer(FindRepeatedAnswer(targets, candidates, tiles), tiles);
}

TightBotLogic::Targets TightBotLogicConstantCaptured::ChooseTargets(int humanScore, int botScore) {
  Targets targets = ScoreStrategy(humanScore, botScore);
  Targets fallback = Config().FallbackPoints;
  // Behind, the bot tries the fallbacks from the back of the list. With 2, 3, 4 configured it gets
  // 4, 3, 2 when behind and 3, 4, 2 otherwise, since 2 is moved to the end either way. If
  // ScoreStrategy already chose one of them, it keeps that earlier place.
  if (botScore < humanScore) std::ranges::reverse(fallback);
  std::erase(fallback, kLastFallbackPoint);
  fallback.push_back(kLastFallbackPoint);
  for (const int points : fallback) AddPoints(targets, points, points);
  return targets;
}

std::string_view TightBotLogicConstantCaptured::FindRepeatedAnswer(const Targets& targets, const Words& candidates,
                                                                   const CharacterPoints& tiles) const {
  for (const std::string& word : RepeatedWords().UsedWords()) {
    // The memory spans matches, so most of its words cannot be spelled here, or have been played.
    const auto candidate = std::ranges::find(candidates, word);
    if (candidate != candidates.end() && std::ranges::count(targets, tiles.GetPointsForAnswer(word)) > 0)
      return *candidate;
  }
  return {};
}

}  // namespace tessaly::game
