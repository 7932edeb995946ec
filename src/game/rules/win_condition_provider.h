#pragma once

#include <memory>

#include "game/rules/win_condition.h"

namespace tessaly::game {

class BoardState;
class MatchProfileManager;
class PossibleWordsProvider;
class ScoreProvider;

/// One kind of goal. The target is a score or a number of turns.
class IWinCondition {
 public:
  virtual ~IWinCondition() = default;
  virtual bool IsGameCompleted(int target) = 0;
  virtual float GetLevelProgress(int target) const = 0;
  virtual bool IsWinGlow(int /*activePlayerScore*/, int /*target*/) const { return false; }
};

/// When a match is over, and how far it has come.
class WinConditionProvider {
 public:
  /// All four references must outlive it.
  WinConditionProvider(game::WinCondition winCondition, std::uint8_t target, const ScoreProvider& scoreProvider,
                       const BoardState& board, const MatchProfileManager& matchProfileManager,
                       PossibleWordsProvider& possibleWordsProvider);

  game::WinCondition WinCondition() const { return _winCondition; }
  std::uint8_t Target() const { return _target; }

  /// Meant for the moment after a move, before the turn passes.
  bool IsGameCompleted() { return _winConditionLogic->IsGameCompleted(_target); }
  /// From 0 to 1.
  float LevelProgress() const { return _winConditionLogic->GetLevelProgress(_target); }
  /// Whether that score would win the match.
  bool IsWinGlow(int activePlayerScore) const { return _winConditionLogic->IsWinGlow(activePlayerScore, _target); }

 private:
  std::unique_ptr<IWinCondition> _winConditionLogic;
  game::WinCondition _winCondition;
  std::uint8_t _target;
};

}  // namespace tessaly::game
