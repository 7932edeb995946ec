/*
 * Runs one match on the record of the profile manager. Play applies a word to the answers,
 * vocabularies, scores and tiles, then decides whether the match is over; EndTurn passes the turn
 * on afterwards as a separate step. ChooseBotAnswer and Hint only propose an answer, drawing on
 * the same bot vocabulary and board, and ToDto gathers the state from the parts that hold it.
 */
#include "game/match/match.h"

#include "core/di/project_context.h"
#include "game/bots/bot_config_provider.h"
#include "game/bots/tutorial_bot_logic.h"
#include "game/config/config_validator.h"
#include "game/dictionary/words_list.h"
#include "game/rules/new_features_provider.h"
#include "game/saving/match_profile_manager.h"
#include "game/vocabulary/bot_vocabulary_provider.h"
#include "game/vocabulary/player_vocabulary_provider.h"

namespace tessaly::game {

using core::ProjectContext;
using GameConstants::Player1Id;
using GameConstants::Player2Id;

// Members are initialized in the order of their declaration in the class, whatever the order here,
// so _record, _board and the providers must be declared before the members that read them. The
// lambda refers to _botLogicProvider inside this very object and must not outlive it.
Match::Match(const CellConfig& cellConfig, std::shared_ptr<ActivePlayerProvider> activePlayerProvider)
    : _matchProfileManager(ProjectContext::GetInstance<MatchProfileManager>()),
      _record(_matchProfileManager->MatchProfileData()),
      _activePlayerProvider(std::move(activePlayerProvider)),
      _botVocabularyProvider(ProjectContext::GetInstance<BotVocabularyProvider>()),
      _playerVocabularyProvider(ProjectContext::GetInstance<PlayerVocabularyProvider>()),
      _newFeaturesEnabled(ProjectContext::GetInstance<NewFeaturesProvider>()->Enabled()),
      _round(_record->Round),
      _isHintUsedForRound(_record->HintUsedForRound),
      _board(_record->Board, cellConfig, _record->PointsEnabled, _newFeaturesEnabled),
      _dictionaryManager(ProjectContext::GetInstance<WordsList>(), _record->Answers),
      _botLogicProvider(
          *ProjectContext::GetInstance<BotConfigProvider>(),
          {*ProjectContext::GetInstance<WordsList>(), _scoreProvider, *ProjectContext::GetInstance<ConfigValidator>()},
          _record->BotProfilesData, _record->PointsEnabled, _record->WinCondition, _newFeaturesEnabled),
      _possibleWordsProvider(_board, *_activePlayerProvider,
                             [&logics = _botLogicProvider](PlayerId player) { return logics.IsBot(player); }),
      _winConditionProvider(_record->WinCondition, _record->ScoreToWin, _scoreProvider, _board, *_matchProfileManager,
                            _possibleWordsProvider) {
  // The record supplies the active player, and the answers already given are passed to both
  // vocabularies along with the letters of the board.
  _activePlayerProvider->Init(_record->ActivePlayer);
  const std::string preset = _board.GetPresetCharacters();
  const WordSet& used = _dictionaryManager.ExistingAnswers();
  _botVocabularyProvider->InitVocabularyForPreset(preset, used, *ProjectContext::GetInstance<WordsList>());
  _playerVocabularyProvider->InitVocabularyForPreset(preset, used);
}

ScoreChange Match::PreviewScore(const Tiles& tiles) const {
  // The opponent's loss is a positive number, which Play subtracts. Under the new features it is
  // 0, so a move then changes only the score of the active player.
  return {_scoreProvider.GetScoreChangeForActivePlayer(ActivePlayer(), tiles),
          _newFeaturesEnabled ? 0 : _scoreProvider.GetScoreChangeForOpponent(OpponentPlayerId(), tiles)};
}

MoveResult Match::Play(const Tiles& tiles) {
  // Thrown before anything changes, so a refused move leaves the match as it was.
  if (IsGameCompleted()) throw base::InvalidOperationError("The match is over");
  MoveResult move{.Player = ActivePlayer(), .Word = Spell(tiles)};
  _dictionaryManager.AddNewAnswer(move.Word);
  _botVocabularyProvider->UpdateVocabularyForPreset(move.Word);
  _playerVocabularyProvider->UpdateVocabularyForPreset(move.Word);

  // The score must be worked out before the loop below changes the tiles. A gain of 3 and a loss
  // of 2 add 3 to the active player and -2 to the opponent.
  const ScoreChange change = PreviewScore(tiles);
  _record->AddScore(move.Player, change.Gain);
  _record->AddScore(OpponentPlayerId(), -change.OpponentLoss);
  move.Player1Score = _record->ScoreOf(Player1Id);
  move.Player2Score = _record->ScoreOf(Player2Id);

  for (const Tile& tile : tiles) {
    // A tile with its reveal still enabled counts for the word but is neither captured nor
    // protected.
    if (tile->IsRevealEnabled()) continue;
    // Recorded before UpdateProtection, so the entry is built from the tile as it was before the
    // move.
    move.Captures.push_back({tile, *tile});
    tile->UpdateProtection(move.Player);
  }

  // Before the countdown: a letter that is about to show does not save a side that has no word.
  move.IsGameCompleted = _winConditionProvider.IsGameCompleted();
  if (move.IsGameCompleted) {
    _winner = DecideWinner(move);
  } else {
    move.Reveals = _board.SubmitLetterReveal();
  }
  return move;
}

// Under DefaultConstantCaptured the player of the last move wins whatever the scores. Otherwise
// the higher score wins, and equal scores give kNobody. Play must have filled in both scores of
// the move first.
PlayerId Match::DecideWinner(const MoveResult& lastMove) const {
  if (_winConditionProvider.WinCondition() == WinCondition::DefaultConstantCaptured) return lastMove.Player;
  if (lastMove.Player1Score == lastMove.Player2Score) return kNobody;
  return lastMove.Player1Score > lastMove.Player2Score ? Player1Id : Player2Id;
}

void Match::EndTurn() {
  _activePlayerProvider->SetNextPlayer();
  // The player has changed by now even if the match is over, but the round and the hint flag then
  // stay as the last turn left them.
  if (IsGameCompleted()) return;
  _isHintUsedForRound = false;
  ++_round;
}

std::optional<BotAnswer> Match::ChooseBotAnswer(bool isTutorialLevel) {
  // The order is set before the words are fetched, so the candidates below come from the newly
  // shuffled vocabulary.
  if (IsPointsEnabled()) {
    _botVocabularyProvider->ShufflePresetWithSorting();
  } else {
    _botVocabularyProvider->ShufflePreset();
  }
  const Words& candidates = _botVocabularyProvider->GetWordsForLetters(_board.GetPlayableCharacters(ActivePlayer()));
  TutorialBotLogic& script = _botLogicProvider.GetTutorialLogic();
  // The script takes over only in the tutorial level and only for rounds it supports; otherwise
  // the active player's own logic answers. When there is no logic for that player, the result is
  // empty.
  IBotLogic* logic =
      isTutorialLevel && script.IsTutorialSupported(_round) ? &script : _botLogicProvider.GetBotLogic(ActivePlayer());
  return logic ? logic->GetAnswer(candidates, _board.Cells(), Input()) : std::nullopt;
}

std::optional<BotAnswer> Match::Hint() {
  const Words& candidates = _botVocabularyProvider->GetWordsForLetters(_board.GetPlayableCharacters(ActivePlayer()));
  std::optional<BotAnswer> answer = _botLogicProvider.GetHintBotLogic().GetAnswer(candidates, _board.Cells(), Input());
  // Without an answer the hint does not count as used and the vocabulary keeps its order. The
  // shuffle waits until the answer has been found among the candidates.
  if (answer) {
    _botVocabularyProvider->ShufflePreset();
    _isHintUsedForRound = true;
  }
  return answer;
}

// Scores are read from the record because Play adds to them there, while board, answers, progress
// and bots come from the objects that manage them during the match.
MatchProfileData Match::ToDto() const {
  return {.ActivePlayer = ActivePlayer(),
          .Board = _board.ToDto(),
          .Answers = _dictionaryManager.ToDto(),
          .Progress = _winConditionProvider.LevelProgress(),
          .Round = _round,
          .BotProfilesData = _botLogicProvider.ToDto(),
          .ScoreToWin = _winConditionProvider.Target(),
          .AnalyticsData = _record->AnalyticsData,
          .HintUsedForRound = _isHintUsedForRound,
          .WinCondition = _winConditionProvider.WinCondition(),
          .PointsEnabled = _record->PointsEnabled,
          .Scores = _record->Scores,
          .Number = _record->Number};
}

}  // namespace tessaly::game
