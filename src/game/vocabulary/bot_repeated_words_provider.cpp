/*
 * Keeps the words of all remembered games in one list, oldest first, with `_indices` marking where
 * each finished block ends. `OnGameDone` counts games up to six, and `OnNewGameStarted` takes the
 * count back to five by dropping the front block.
 */
#include "game/vocabulary/bot_repeated_words_provider.h"

#include <algorithm>

#include "base/unicode.h"

namespace tessaly::game {

void BotRepeatedWordsProvider::TryAddWord(std::string_view word) {
  if (base::CharacterCount(word) >= kLengthRepeat) _usedWords.emplace_back(word);
}

bool BotRepeatedWordsProvider::IsWordUsedBefore(std::string_view word) const {
  return std::ranges::find(_usedWords, word) != _usedWords.end();
}

void BotRepeatedWordsProvider::OnNewGameStarted() {
  if (!_usedWords.empty()) _indices.push_back(_usedWords.size());
  if (_totalLevels <= kRepeat) return;
  --_totalLevels;
  if (_indices.empty()) return;

  const std::size_t oldestBlock = _indices.front();
  _usedWords.erase(_usedWords.begin(), _usedWords.begin() + static_cast<std::ptrdiff_t>(oldestBlock));
  _indices.erase(_indices.begin());
  // The ends move with the words: 3, 7, 9 become 4, 6.
  for (std::size_t& end : _indices) end -= oldestBlock;
}

void BotRepeatedWordsProvider::OnGameDone() {
  if (_totalLevels <= kRepeat) ++_totalLevels;
}

}  // namespace tessaly::game
