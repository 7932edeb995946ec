/*
 * Finds out whether the side that moves next can spell a word, by asking the bot's or the player's
 * vocabulary about that side's playable letters. The answer is kept in a flag that only
 * `UpdatePossibleWords` changes, so later board changes do not show until the next call.
 */
#include "game/rules/possible_words_provider.h"

#include "core/di/project_context.h"
#include "game/board/board_state.h"
#include "game/rules/active_player_provider.h"
#include "game/rules/new_features_provider.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "game/vocabulary/player_vocabulary_provider.h"

namespace tessaly::game {

// `_hasWords` is initialised from `_newFeaturesEnabled`, which works because the header declares
// them in that order.
PossibleWordsProvider::PossibleWordsProvider(const BoardState& board, const ActivePlayerProvider& activePlayer,
                                             std::function<bool(PlayerId)> isBot)
    : _board(board),
      _activePlayer(activePlayer),
      _isBot(std::move(isBot)),
      _botVocabularyProvider(core::ProjectContext::GetInstance<BotVocabularyProvider>()),
      _playerVocabularyProvider(core::ProjectContext::GetInstance<PlayerVocabularyProvider>()),
      _newFeaturesEnabled(core::ProjectContext::GetInstance<NewFeaturesProvider>()->Enabled()),
      _hasWords(!_newFeaturesEnabled) {}

void PossibleWordsProvider::UpdatePossibleWords() {
  if (!_newFeaturesEnabled) return;
  // The turn has not passed yet: while player 1 is active, the letters checked are those of player
  // 2.
  const PlayerId next = OpponentOf(_activePlayer.ActivePlayer());
  const std::string letters = _board.GetPlayableCharacters(next);
  _hasWords = _isBot(next) ? _botVocabularyProvider->HasWordsForLetters(letters)
                           : _playerVocabularyProvider->HasWordsForLetters(letters);
}

}  // namespace tessaly::game
