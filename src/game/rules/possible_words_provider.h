#pragma once

#include <functional>
#include <memory>

#include "game/rules/player_id.h"

namespace tessaly::game {

class ActivePlayerProvider;
class BoardState;
class BotVocabularyProvider;
class PlayerVocabularyProvider;

/// Whether the side about to move can still spell a word. Under the old rule set it always can.
class PossibleWordsProvider {
 public:
  /// `board` and `activePlayer` must outlive it. `isBot` tells whether the computer drives a side.
  PossibleWordsProvider(const BoardState& board, const ActivePlayerProvider& activePlayer,
                        std::function<bool(PlayerId)> isBot);

  /// As of the last update; under the new rule set false before the first.
  bool HasWords() const { return _hasWords; }

  /// Call it after a move and before the turn passes.
  void UpdatePossibleWords();

 private:
  const BoardState& _board;
  const ActivePlayerProvider& _activePlayer;
  std::function<bool(PlayerId)> _isBot;
  std::shared_ptr<BotVocabularyProvider> _botVocabularyProvider;
  std::shared_ptr<PlayerVocabularyProvider> _playerVocabularyProvider;
  bool _newFeaturesEnabled;
  bool _hasWords;
};

}  // namespace tessaly::game
