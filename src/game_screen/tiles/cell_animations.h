#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game_screen/match/cell_context.h"

namespace tessaly::game_screen {

class CellPoints;

/// All of a tile's motion. While it lasts the tile holds the match's locks: the fly lock, which blocks the buttons, and
/// for what must not be disturbed the board-animation lock, which blocks all input and holds up the turn.
class CellAnimations final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Init(std::shared_ptr<game::GameUiLocker> locker, base::Ref<engine::Node> animationArea);
  /// Stops everything where it is. No completion runs, and the locks are left to die with their match.
  void OnRelease();

  /// In flight, and so deaf to the pointer.
  bool LockedByAnimation() const { return _lockedByAnimation; }
  /// The world point to which it is flying, if it is.
  std::optional<engine::Vec2> Destination() const;

  /// `target` is a world point. Asked again in mid-flight, it changes course.
  void FlyToAnswer(engine::Node& animationParent, engine::Node& answerParent, engine::Vec2 target, float targetScale,
                   bool forceLock, base::Action doneCallback);
  void MoveAnimatedDeckSlide(engine::Vec2 finalPosition, float finalScale);
  /// For a tile that the player lifts.
  void StopDeckSlide();
  /// Leaves after `delayId` steps of the stagger.
  void FlyToBoard(engine::Node& animationParent, int delayId, bool mustLock);
  /// Moves to the slot that it was just given.
  void SwapAnimated(engine::Node& animationParent);
  void ShakeAnimation();
  /// Sinks a little under the finger, at once.
  void ShowPressed(bool isPressed);

  // What follows a played word, in cell_animations_capture.cpp.
  /// Sends the points off, flips to the new colour and flies home.
  void ColorChangeAnimation(int orderId, int totalItems, CellPoints& cellPoints, const CounterTargets& counters);
  void LetterRevealTickAnimation(int answerLettersCount);
  void LetterRevealUnlockAnimation(int answerLettersCount);
  static float GetUnlockStartDelay(int answerLettersCount);

 private:
  /// Seconds between one tile of a word and the next.
  static constexpr float kStagger = 0.04f;

  void BeginFlight(engine::Node& animationParent, bool lockBoard);
  void EndFlight();
  void FlyHome(float delay, float duration);
  void LockBoard();
  void UnlockBoard();

  void PointsAnimation(CellPoints& cellPoints, float startInterval, const CounterTargets& counters);
  /// Takes the board-animation lock, and leaves its release to the caller.
  engine::Sequence Flip(float start, float duration);
  void ShowThickness(bool isShown);

  base::Ref<Cell> _cell;
  base::Ref<engine::Node> _side;
  base::Ref<engine::Node> _woodRect;
  base::Ref<engine::Node> _backRect;
  base::Ref<engine::Node> _frontRect;

  std::shared_ptr<game::GameUiLocker> _locker;
  base::Ref<engine::Node> _animationArea;
  engine::Tween _pointsAnimationSequence;
  engine::Tween _spinAnimationSequence;
  engine::Tween _flyAnimationSequence;
  engine::Tween _deckAnimationSequence;
  engine::Tween _shakeSequence;
  engine::Vec2 _destination;
  bool _lockedByAnimation = false;
  /// The flight under way holds the board-animation lock, or took over from one that did.
  bool _flightLocksBoard = false;
};

}  // namespace tessaly::game_screen
