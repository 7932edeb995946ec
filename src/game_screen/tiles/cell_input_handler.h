#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "game_screen/match/cell_context.h"

namespace tessaly::engine {
class CanvasGroup;
class Graphic;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// How a tile last entered the deck.
enum class CellInputType { Tap, Drag };

/// Turns the pointer on a tile into taps and drags, and keeps the tile's touch area.
class CellInputHandler final : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IDragHandler {
 public:
  void Describe(base::Fields& fields) override;

  void Init(GameManagerCallbacks callbacks, engine::Insets boardRaycastPadding);
  void OnRelease();

  void SetTouchPadding(bool isAnswer);
  /// Makes the touch areas of neighbours in the deck meet, and the outer ones generous.
  void UpdateRaycastForAnswer(float neededScale, float distanceBetweenCells, bool isFirst, bool isLast);

  bool IsDragged() const { return _isDragging; }
  /// The world x by which the deck orders its tiles: the centre, or the leading edge of a tile that moves sideways.
  float GetDragX() const;

  CellInputType LastInputType() const { return _lastInputType; }
  void SetLastInputType(CellInputType type) { _lastInputType = type; }
  bool IsDragLocked() const { return _isDragLocked; }
  void SetIsDragLocked(bool isLocked) { _isDragLocked = isLocked; }
  bool IsClickLocked() const { return _isClickLocked; }
  void SetIsClickLocked(bool isLocked) { _isClickLocked = isLocked; }
  bool AllowInteraction() const { return _allowInteraction; }
  void SetAllowInteraction(bool isAllowed) { _allowInteraction = isAllowed; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& /*event*/) override { Drag(); }

 private:
  bool IsHeld() const;
  engine::Routine LiftAfterLongPress();
  void Drag();
  void EndGesture();

  base::Ref<Cell> _cell;
  base::Ref<engine::CanvasGroup> _alphaGroup;
  base::Ref<engine::Graphic> _touchImage;

  GameManagerCallbacks _callbacks;
  engine::Insets _boardRaycastPadding;
  engine::Insets _answerRaycastPadding;
  engine::RoutineHandle _longPressRoutine;
  engine::Vec2 _previousPosition;
  /// Of the last move: 1 to the right, -1 to the left, 0 when it was mostly vertical.
  int _direction = 0;
  CellInputType _lastInputType = CellInputType::Tap;
  bool _wasPointerDown = false;
  bool _isDragging = false;
  bool _isDragLocked = false;
  bool _isClickLocked = false;
  bool _allowInteraction = false;
};

}  // namespace tessaly::game_screen
