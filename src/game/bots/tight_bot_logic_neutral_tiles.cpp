/*
 * Looks for a word that uses up every neutral letter while the bot leads, and otherwise plays as
 * TightBotLogic does. The search collects the neutral letters and the usable tiles in one pass,
 * then tests the filtered words against both.
 */
#include "game/bots/tight_bot_logic_neutral_tiles.h"

#include "core/di/project_context.h"
#include "game/vocabulary/bot_vocabulary_provider.h"

namespace tessaly::game {
namespace {

constexpr int kNeutralMinPriority = 1000;
// Neutral tiles far outrank the rest. AreAllLettersUsed compares letters only, so this makes the
// word take the neutral tile when the bot also owns one with that letter.
constexpr BotPointSystem kNeutralTilesPrioritySystem{kNeutralMinPriority, 1, 1, 0, 1};

bool AreAllLettersUsed(std::string_view answer, std::u16string_view letters) {
  std::u16string rest = base::ToUtf16(answer);
  for (const char16_t letter : letters) {
    const std::size_t position = rest.find(letter);
    if (position == rest.npos) return false;
    // Removing each match makes duplicates count: two neutral Es are covered by TREE but not by
    // TEN.
    rest.erase(position, 1);
  }
  return true;
}

}  // namespace

std::optional<BotAnswer> TightBotLogicNeutralTiles::GetAnswer(const Words& candidates, const Tiles& cells,
                                                              const BotInputData& input) {
  if (auto answer = GetWinningAnswer(candidates, cells, input)) return answer;
  return TightBotLogic::GetAnswer(candidates, cells, input);
}

std::optional<BotAnswer> TightBotLogicNeutralTiles::GetWinningAnswer(const Words& candidates, const Tiles& cells,
                                                                     const BotInputData& input) {
  // A tie is not enough to go for the end.
  if (ScoreOf(input.ActivePlayerId) <= ScoreOf(input.OpponentId)) return std::nullopt;

  std::u16string neutralLetters;
  Tiles usable;
  for (const Tile& cell : cells) {
    // One such cell anywhere on the board rules out the whole attempt.
    if (cell->IsRevealEnabled()) return std::nullopt;
    if (!cell->BelongsToPlayer()) neutralLetters += cell->Character();
    const bool wouldTurnNeutral = cell->OwnerPlayerId() == input.OpponentId && cell->ProtectionLevel() == 1;
    // A tile that the human has locked must not lend its letter either, or the word would come out short of a tile.
    if (!wouldTurnNeutral && cell->CanBeUsed(input.ActivePlayerId)) usable.push_back(cell);
  }
  if (std::ssize(neutralLetters) > Config().NeutralMaximumTiles) return std::nullopt;

  const auto vocabulary = core::ProjectContext::GetInstance<BotVocabularyProvider>();
  for (const std::string_view word : vocabulary->FilterList(candidates, Spell(usable), Config().NeutralMaximumLength)) {
    if (!AreAllLettersUsed(word, neutralLetters)) continue;
    // Built from `usable` and not from `cells`, so the answer cannot pick a tile that the loop
    // left out.
    return SubmitAnswer(word, GetPointsDictionary(usable, input.ActivePlayerId, kNeutralTilesPrioritySystem));
  }
  return std::nullopt;
}

}  // namespace tessaly::game
