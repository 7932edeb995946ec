/*
 * Implements each level goal as a strategy behind `IWinCondition`; the provider's constructor
 * creates the one that fits the level. The strategies hold references to the scores, the board,
 * the stored match or the possible words, so those must outlive the provider. They work out their
 * answers from that shared state on demand and keep no results of their own. Asking whether the
 * game is completed may refresh the possible words, so the moment of that call matters.
 */
#include "game/rules/win_condition_provider.h"

#include <algorithm>

#include "game/board/board_state.h"
#include "game/rules/possible_words_provider.h"
#include "game/rules/score_provider.h"
#include "game/saving/match_profile_manager.h"

namespace tessaly::game {
namespace {

// The first test also catches 0 of 0, which gives 1 instead of a division by zero. Results stay
// between 0 and 1: 3 of 12 gives 0.25, and a negative part of a positive whole gives 0.
float Fraction(int part, int whole) {
  if (part >= whole) return 1;
  return part <= 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

// Completion and progress follow the higher of the two scores, so either side can end the match,
// whoever is active. `IsWinGlow` instead judges just the score it is given.
class DefaultWinCondition : public IWinCondition {
 public:
  explicit DefaultWinCondition(const ScoreProvider& scores) : _scores(scores) {}

  bool IsGameCompleted(int target) override { return LeadingScore() >= target; }
  float GetLevelProgress(int target) const override { return Fraction(LeadingScore(), target); }
  bool IsWinGlow(int activePlayerScore, int target) const override { return activePlayerScore >= target; }

 private:
  int LeadingScore() const {
    return std::max(_scores.GetScoreForPlayer(GameConstants::Player1Id),
                    _scores.GetScoreForPlayer(GameConstants::Player2Id));
  }

  const ScoreProvider& _scores;
};

class DefaultConstantCapturedWinCondition final : public DefaultWinCondition {
 public:
  DefaultConstantCapturedWinCondition(const ScoreProvider& scores, PossibleWordsProvider& possibleWords)
      : DefaultWinCondition(scores), _possibleWords(possibleWords) {}

  bool IsGameCompleted(int target) override {
    // Refreshed before the flag is read, even if the score alone would end the match. The update
    // looks at the opponent of the active player, so this must run once the move's tiles are
    // captured but before the turn passes.
    _possibleWords.UpdatePossibleWords();
    return !_possibleWords.HasWords() || DefaultWinCondition::IsGameCompleted(target);
  }

 private:
  PossibleWordsProvider& _possibleWords;
};

/// Reads the stored round, so it advances only as each move's snapshot is saved.
class TurnsWinCondition final : public IWinCondition {
 public:
  explicit TurnsWinCondition(const MatchProfileManager& match) : _match(match) {}

  // An odd round never completes the match, whatever the target, so the side that moves second
  // gets its reply.
  bool IsGameCompleted(int target) override { return _match.Round() % 2 == 0 && _match.CurrentTurn() >= target; }
  // A turn is two rounds, one for each side. With a target of 5, round 6 means five moves are done
  // out of 10, which gives 0.5.
  float GetLevelProgress(int target) const override { return Fraction(_match.Round() - 1, 2 * target); }

 private:
  const MatchProfileManager& _match;
};

class NeutralTilesWinCondition final : public IWinCondition {
 public:
  explicit NeutralTilesWinCondition(const BoardState& board) : _board(board) {}

  bool IsGameCompleted(int) override { return _board.GetNeutralTilesCount() == 0; }
  // The target plays no part in this goal: 15 neutral tiles left on a board of 20 give 5 of 20, or
  // 0.25.
  float GetLevelProgress(int) const override {
    const int tiles = static_cast<int>(_board.Cells().size());
    return Fraction(tiles - _board.GetNeutralTilesCount(), tiles);
  }

 private:
  const BoardState& _board;
};

}  // namespace

WinConditionProvider::WinConditionProvider(game::WinCondition winCondition, std::uint8_t target,
                                           const ScoreProvider& scoreProvider, const BoardState& board,
                                           const MatchProfileManager& matchProfileManager,
                                           PossibleWordsProvider& possibleWordsProvider)
    : _winCondition(WinConditionExtensions::OrDefault(winCondition)), _target(target) {
  // `OrDefault` has already replaced unknown numbers, so one of the cases always matches and
  // `_winConditionLogic` is never left empty.
  switch (_winCondition) {
    case WinCondition::Default:
      _winConditionLogic = std::make_unique<DefaultWinCondition>(scoreProvider);
      break;
    case WinCondition::Turns:
      _winConditionLogic = std::make_unique<TurnsWinCondition>(matchProfileManager);
      break;
    case WinCondition::NeutralTiles:
      _winConditionLogic = std::make_unique<NeutralTilesWinCondition>(board);
      break;
    case WinCondition::DefaultConstantCaptured:
      _winConditionLogic = std::make_unique<DefaultConstantCapturedWinCondition>(scoreProvider, possibleWordsProvider);
      break;
  }
}

}  // namespace tessaly::game
