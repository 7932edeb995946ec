#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace tessaly::game {

/// The long words that the opponent played in its last five games, which it avoids. Not stored.
class BotRepeatedWordsProvider final : public base::Object {
 public:
  void TryAddWord(std::string_view word);
  bool IsWordUsedBefore(std::string_view word) const;
  const std::vector<std::string>& UsedWords() const { return _usedWords; }

  /// Call it when a new match record is made; it forgets the oldest game when that is due.
  void OnNewGameStarted();
  void OnGameDone();

 private:
  static constexpr int kRepeat = 5;
  static constexpr std::size_t kLengthRepeat = 5;

  std::vector<std::string> _usedWords;
  /// Where the block of each earlier game ends in `_usedWords`.
  std::vector<std::size_t> _indices;
  int _totalLevels = 0;
};

}  // namespace tessaly::game
