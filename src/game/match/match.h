#pragma once

#include <optional>

#include "game/board/board_state.h"
#include "game/bots/bot_logic_provider.h"
#include "game/dictionary/dictionary_manager.h"
#include "game/rules/active_player_provider.h"
#include "game/rules/possible_words_provider.h"
#include "game/rules/score_provider.h"
#include "game/rules/win_condition_provider.h"
#include "game/saving/match_profile_data.h"

namespace tessaly::game {

/// What the tiles in the deck would do to the scores.
struct ScoreChange {
  int Gain = 0;
  /// Always 0 under the new rule set.
  int OpponentLoss = 0;
};

struct TileCapture {
  game::Tile Tile;
  /// The tile as it was, which is what its points label shows.
  TileState Before;
};

/// All that a move changed, for the screen to act out.
struct MoveResult {
  PlayerId Player = kNobody;
  std::string Word;
  /// In the order of the word.
  std::vector<TileCapture> Captures;
  /// In board order; none after the last move.
  std::vector<TileReveal> Reveals;
  int Player1Score = 0;
  int Player2Score = 0;
  bool IsGameCompleted = false;
};

/// The rules of one match, with no picture and no waiting. A turn is `Play`, then `EndTurn`, then, unless the match is
/// over, saving `ToDto` through `MatchProfileManager`. Nothing here writes, so a move reaches the file once and whole.
/// One match at a time: they share the project's vocabularies.
class Match {
 public:
  /// Continues the active record of `MatchProfileManager`. The other services come from the project context too.
  explicit Match(const CellConfig& cellConfig,
                 std::shared_ptr<ActivePlayerProvider> activePlayerProvider = std::make_shared<ActivePlayerProvider>());
  Match(const Match&) = delete;

  BoardState& Board() { return _board; }
  const BoardState& Board() const { return _board; }
  const DictionaryManager& Dictionary() const { return _dictionaryManager; }
  const ScoreProvider& Scores() const { return _scoreProvider; }
  const WinConditionProvider& Goal() const { return _winConditionProvider; }
  const PossibleWordsProvider& PossibleWords() const { return _possibleWordsProvider; }

  PlayerId ActivePlayer() const { return _activePlayerProvider->ActivePlayer(); }
  PlayerId OpponentPlayerId() const { return OpponentOf(ActivePlayer()); }
  /// The number of the move, counted from 1 over both sides.
  std::uint16_t Round() const { return _round; }
  bool IsBot() const { return _botLogicProvider.IsBot(ActivePlayer()); }
  bool IsHintEnabled() const { return !IsBot() && !_isHintUsedForRound; }
  bool IsPointsEnabled() const { return _record->PointsEnabled; }
  bool NewFeaturesEnabled() const { return _newFeaturesEnabled; }
  bool IsGameCompleted() const { return _winner.has_value(); }
  /// Nothing while the match goes on; `kNobody` for a tie.
  std::optional<PlayerId> Winner() const { return _winner; }

  ScoreChange PreviewScore(const Tiles& tiles) const;

  /// Plays the word that `tiles` spell for the side to move: score, capture, win check, countdowns. It does not check
  /// the word; ask `Dictionary` first.
  MoveResult Play(const Tiles& tiles);
  /// Passes the turn. After the last move the side changes too, but the round stays.
  void EndTurn();
  /// Ends the match in favour of the other side, for a bot that has no word.
  void Resign() { _winner = OpponentPlayerId(); }

  /// The word of the bot that is to move. On the tutorial level the scripted words come first.
  std::optional<BotAnswer> ChooseBotAnswer(bool isTutorialLevel);
  /// A word for the side to move. Finding one uses up the hint of this round.
  std::optional<BotAnswer> Hint();

  /// The state to store. `Time1S` is left for the caller's timer.
  MatchProfileData ToDto() const;

 private:
  BotInputData Input() const { return {ActivePlayer(), OpponentPlayerId(), _round}; }
  PlayerId DecideWinner(const MoveResult& lastMove) const;

  std::shared_ptr<MatchProfileManager> _matchProfileManager;
  std::shared_ptr<MatchProfileData> _record;
  std::shared_ptr<ActivePlayerProvider> _activePlayerProvider;
  std::shared_ptr<BotVocabularyProvider> _botVocabularyProvider;
  std::shared_ptr<PlayerVocabularyProvider> _playerVocabularyProvider;
  bool _newFeaturesEnabled;
  std::uint16_t _round;
  bool _isHintUsedForRound;
  std::optional<PlayerId> _winner;

  BoardState _board;
  DictionaryManager _dictionaryManager;
  ScoreProvider _scoreProvider;
  BotLogicProvider _botLogicProvider;
  PossibleWordsProvider _possibleWordsProvider;
  WinConditionProvider _winConditionProvider;
};

}  // namespace tessaly::game
