/*
 * Turns a board and a list of words into an answer for the logics that derive from it.
 * GetPointsDictionary values the usable tiles, FindAnswer picks a word by its worth, and
 * SubmitAnswer maps that word back to tiles. Both later steps need the same CharacterPoints, or
 * the tiles may not add up to the points chosen.
 */
#include "game/bots/bot_logic_base.h"

#include <algorithm>

#include "core/di/project_context.h"
#include "engine/device/shared_random.h"
#include "game/dictionary/words_list.h"
#include "game/rules/score_provider.h"
#include "game/vocabulary/bot_repeated_words_provider.h"

namespace tessaly::game {

BotLogicBase::BotLogicBase(const BotServices& services, BotPointSystem pointSystem)
    : _alphabet(*services.Dictionary.LanguageHelper()),
      _botPointSystem(pointSystem),
      _scoreProvider(services.Scores),
      _botRepeatedWordsProvider(core::ProjectContext::GetInstance<BotRepeatedWordsProvider>()),
      _random(engine::SharedRandom().NextBits()) {}

// `_botPointSystem` sets the points, while `priorities` only decides which tile of a letter goes
// first. The result refers to `_alphabet`, so it must not outlive this logic.
CharacterPoints BotLogicBase::GetPointsDictionary(const Tiles& cells, PlayerId player,
                                                  const BotPointSystem& priorities) const {
  CharacterPoints tiles(_alphabet);
  for (const Tile& cell : cells) {
    if (!cell->IsPlayable(player)) continue;
    const int points = _botPointSystem.GetPointsForCell(*cell, player) * cell->PointsValue();
    tiles.Add({points, GetPriority(*cell, player, priorities), cell});
  }
  return tiles;
}

std::string_view BotLogicBase::FindAnswer(const Targets& targets, const Words& candidates,
                                          const CharacterPoints& tiles) const {
  // One pass that keeps the best so far, so that no word is valued once for each target.
  std::string_view answer;
  auto bestTarget = targets.end();
  for (const std::string_view word : candidates) {
    if (bestTarget == targets.begin()) break;
    // Searches only ahead of the best target met so far, so the earlier word keeps a tie. With
    // targets 5, 3, 7 and words worth 7, 3, 5, each word in turn replaces the last. A used word
    // leaves `bestTarget` alone, so a later one can still meet that target.
    const auto target = std::find(targets.begin(), bestTarget, tiles.GetPointsForAnswer(word));
    if (target == bestTarget || IsWordUsedBefore(word)) continue;
    answer = word;
    bestTarget = target;
  }
  return answer;
}

bool BotLogicBase::IsWordUsedBefore(std::string_view word) const {
  return _botRepeatedWordsProvider->IsWordUsedBefore(word);
}

std::optional<BotAnswer> BotLogicBase::SubmitAnswer(std::string_view answer, const CharacterPoints& tiles) {
  if (answer.empty()) return std::nullopt;
  return BotAnswer{std::string(answer), tiles.GetCellsForAnswer(answer)};
}

std::optional<BotAnswer> BotLogicBase::SubmitRandomAnswer(const Words& bestAnswers, const CharacterPoints& tiles) {
  if (bestAnswers.empty()) return std::nullopt;
  return BotLogicBase::SubmitAnswer(bestAnswers[_random.Next(static_cast<int>(bestAnswers.size()))], tiles);
}

void BotLogicBase::AddPoints(Targets& targets, int min, int max) {
  // The 64-bit counter can step past a `max` that is the largest int.
  for (std::int64_t points = min; points <= max; ++points) {
    if (std::ranges::find(targets, points) == targets.end()) targets.push_back(static_cast<int>(points));
  }
}

int BotLogicBase::ScoreOf(PlayerId player) const {
  return _scoreProvider.GetScoreForPlayer(player);
}

}  // namespace tessaly::game
