#pragma once

#include <string>

#include "base/guard.h"
#include "engine/tween/tween.h"
#include "game_screen/match/cell.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::game {
class WinConditionProvider;
}

namespace tessaly::game_screen {

class GameWindowComponentsProvider;
class Tutorial;
class TutorialHand;
class TutorialToast;
class TutorialTooltip;

/// Shows what a tutorial's steps ask for. A backdrop dims the window and takes its input; whatever the player is to see
/// or tap is lifted above it. Each part exists at most once, so every `Create` and `Destroy` may be repeated.
class TutorialUiManager : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  virtual void Init(GameWindowComponentsProvider& componentsProvider,
                    const game::WinConditionProvider& winConditionProvider, Tutorial& tutorial);
  /// The score, or the number of turns, that ends the match. 0 where the goal has no number.
  virtual int GetTargetScore() const { return 0; }

  /// The backdrop fades in, and then calls `onComplete`; it goes at once.
  virtual void SetBackEnabled(bool isEnabled, base::Action onComplete);
  /// Returns the window to its ordinary state.
  virtual void Hide();
  /// Once a tile that was tapped now has landed.
  void RunAfterFlyLetter(base::Action action);

  /// The deck and the tiles in flight; also the blockers, so that the match's locks still hold.
  void BringGameViewToFront();
  void HideAnswerArea();
  void BringCounterToFront();
  void RemoveCanvasFromCounter();
  void BringSumbitToFront();

  CellList GetCellsFromIds(const std::vector<int>& indexes) const;
  void ShowCellsInFront(const CellList& cells);
  /// Against both taps and drags.
  static void LockCells(const CellList& neededCells, bool isLocked);

  // The plates that set off a lifted element.
  void CreateDeckBack();
  void CreateCounterBack();
  void CreateSubmitBack();
  void DestroyDeckBack();
  void DestroyCounterBack();
  void DestroySubmitBack();

  void CreateHand();
  void DestroyHand();
  void ShowHandAtCellTarget(Cell& cell, float showDelay);
  void ShowHandAtSubmit(float showDelay);

  void CreateToast();
  /// It fades out first.
  void DestroyToast();
  void SetToastContent(const std::string& text, bool showLetters);

  void CreateTooltip();
  void DestroyTooltip();
  /// Needs the counters' plate, whose width the tooltip may take.
  void SetTooltipContent(const std::string& text, base::Action onComplete = {});

 protected:
  virtual TutorialTooltip& InstantiateTooltip(engine::Node& parent) const;
  void OnDestroy() override { LowerCells(); }

  base::Ref<Tutorial> _tutorial;
  int _target = 0;

 private:
  engine::Node& CountersParent() const;
  std::vector<base::Ref<engine::Node>> Blockers() const;
  void LowerCells();

  base::Ref<TutorialToast> _toastTemplate;
  base::Ref<TutorialTooltip> _tutorialTooltipTemplate;
  base::Ref<TutorialHand> _handTemplate;
  base::Ref<engine::Node> _tutorialDeckBackTemplate;
  base::Ref<engine::Node> _tutorialCounterBackTemplate;
  base::Ref<engine::Node> _submitBackTemplate;
  base::Ref<engine::Image> _back;

  base::Ref<GameWindowComponentsProvider> _window;
  base::Ref<TutorialToast> _toast;
  base::Ref<TutorialTooltip> _tooltip;
  base::Ref<TutorialHand> _hand;
  base::Ref<engine::Node> _deckBack;
  base::Ref<engine::Node> _counterBack;
  base::Ref<engine::Node> _submitBack;
  /// Tiles outlive the window in their pool, and must not stay lifted there.
  CellList _liftedCells;
  engine::Tween _darkTween;
};

class DefaultTutorialUiManager final : public TutorialUiManager {
 public:
  int GetTargetScore() const override { return _target; }
};

}  // namespace tessaly::game_screen
