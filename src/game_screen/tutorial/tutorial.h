#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::game {
class GameProfileManager;
class WinConditionProvider;
}  // namespace tessaly::game

namespace tessaly::game_screen {

class AnalyticsManager;
class Cell;
class GameWindowComponentsProvider;
class ITutorialStep;
class TutorialUiManager;

/// A lesson inside a match. The game window makes the one of the level's win condition for as long as it has not been
/// completed, and the match drives it. A tutorial and its steps decide what is shown when; its UI manager shows it.
class Tutorial : public engine::Component {
 public:
  base::Event<> TutorialDone;

  void Describe(base::Fields& fields) override;

  /// Whether it has anything to show on such a level. One that has not must not hold the match up. Needs no `Init`.
  virtual bool IsUsable(bool isTutorialLevel) const = 0;
  /// True when it only explains the goal, and the match waits for `TutorialDone` before anyone moves.
  virtual bool IsSingleTooltip() const = 0;

  void Init(std::shared_ptr<AnalyticsManager> analyticsManager,
            std::shared_ptr<game::GameProfileManager> gameProfileManager, bool isTutorialLevel,
            GameWindowComponentsProvider& componentsProvider, const game::WinConditionProvider& winConditionProvider);

  bool IsPlayerTutorialRound(int round) const;
  virtual void Show(int round) = 0;
  /// After each accepted tap on a tile.
  void Step(Cell& cell);
  /// At each submit of the player, before the word is checked.
  void Submit();
  /// Records that the lesson was learnt, and raises `TutorialDone`.
  virtual void OnTutorialCompleted() { TutorialDone.Raise(); }

 protected:
  /// The rounds in which it shows itself.
  virtual std::vector<int> PlayerRounds() const = 0;
  virtual void SetCompletionFlag(game::GameProfileManager& profile) const = 0;

  /// Makes `step` the active one and puts it on screen.
  void Begin(std::shared_ptr<ITutorialStep> step);

  base::Ref<TutorialUiManager> _tutorialUiManager;
  std::shared_ptr<AnalyticsManager> _analyticsManager;
  std::shared_ptr<game::GameProfileManager> _gameProfileManager;
  bool _isTutorialLevel = false;

 private:
  std::shared_ptr<ITutorialStep> _activeStep;
};

}  // namespace tessaly::game_screen
