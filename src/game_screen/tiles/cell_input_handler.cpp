/*
 * Tells taps from drags and reports them through the callbacks given to `Init`. A press arms the
 * gesture and a timer; the timer or the first drag event, whichever comes first, lifts the tile.
 * Release reads what the gesture had become, clears it in `EndGesture` and only then reports.
 * Locks can change in between, so `IsHeld` is asked again at each step.
 */
#include "game_screen/tiles/cell_input_handler.h"

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"
#include "game_screen/match/cell.h"
#include "game_screen/tiles/cell_animations.h"

namespace tessaly::game_screen {

namespace Dragging = game::GameConstants::Dragging;

void CellInputHandler::Describe(base::Fields& fields) {
  fields.Required("cell", _cell);
  fields.Required("alphaGroup", _alphaGroup);
  fields.Required("touchImage", _touchImage);
}

void CellInputHandler::Init(GameManagerCallbacks callbacks, engine::Insets boardRaycastPadding) {
  _callbacks = std::move(callbacks);
  _boardRaycastPadding = boardRaycastPadding;
  _answerRaycastPadding = {};
  _lastInputType = CellInputType::Tap;
  _allowInteraction = _isDragLocked = _isClickLocked = false;
  EndGesture();
  SetTouchPadding(false);
}

void CellInputHandler::OnRelease() {
  // Ends the gesture first, so that the timer cannot lift the tile once the callbacks are gone.
  EndGesture();
  _callbacks = {};
}

void CellInputHandler::SetTouchPadding(bool isAnswer) {
  _touchImage->SetRaycastPadding(isAnswer ? _answerRaycastPadding : _boardRaycastPadding);
}

void CellInputHandler::UpdateRaycastForAnswer(float neededScale, float distanceBetweenCells, bool isFirst,
                                              bool isLast) {
  constexpr float kReachBelow = 8;
  // The gap and the reach below keep their size on screen when the deck shrinks its tiles.
  const float shrink = std::min(neededScale, 1.0f);
  const float outer = _cell->Size().x * game::GameConstants::WordFormationTouchIncrease;
  // Negative padding widens the area. With a gap of 10 and a scale of 0.5 this is 10 in the tile's
  // units, 5 on screen, so neighbours meet in the middle of the gap.
  const float inner = distanceBetweenCells / 2 / shrink;
  _answerRaycastPadding = {.left = isFirst ? -outer : -inner,
                           .top = -outer,
                           .right = isLast ? -outer : -inner,
                           .bottom = -kReachBelow / shrink};
  SetTouchPadding(true);
}

float CellInputHandler::GetDragX() const {
  const engine::Node& node = GetNode();
  const float halfWidth = std::abs(node.Size().x * node.WorldScale().x) / 2;
  // A tile 100 wide centred at 300 gives 350 moving right, 250 moving left and 300 otherwise.
  return node.WorldPosition().x + static_cast<float>(_direction) * halfWidth;
}

void CellInputHandler::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (_cell->IsRevealEnabled() || _cell->Animations().LockedByAnimation() || _isClickLocked) return;
  if (!_cell->CanBeUsed()) {
    _cell->Animations().ShakeAnimation();
    return;
  }
  // The answer comes back through `SetAllowInteraction`, so the callback has to set the flag
  // before it returns.
  base::Invoke(_callbacks.CheckAllowInteraction, *_cell);
  if (!_allowInteraction) return;

  _wasPointerDown = true;
  _alphaGroup->SetAlpha(Dragging::Opacity);
  _cell->Animations().ShowPressed(true);
  _longPressRoutine.Stop();
  // A drag-locked tile gets no timer but can still be tapped.
  if (!_isDragLocked) _longPressRoutine = StartRoutine(LiftAfterLongPress());
}

engine::Routine CellInputHandler::LiftAfterLongPress() {
  co_await engine::Seconds(Dragging::LongPressDuration);
  Drag();
}

bool CellInputHandler::IsHeld() const {
  return _wasPointerDown && !_isClickLocked && _cell->CanBeUsed();
}

void CellInputHandler::Drag() {
  if (!IsHeld() || _isDragLocked) return;
  if (!_isDragging) {
    // Set before the callback, so `IsDragged` is already true inside it.
    _isDragging = true;
    _longPressRoutine.Stop();
    _cell->Animations().ShowPressed(false);
    // Makes the first move zero, so a lift starts without a direction.
    _previousPosition = GetNode().WorldPosition();
    base::Invoke(_callbacks.OnCellDragStarted, *_cell);
  }
  const engine::Vec2 position = GetNode().WorldPosition();
  const engine::Vec2 move = position - std::exchange(_previousPosition, position);
  // A move of (3, -1) gives 1, (-3, 1) gives -1, and (2, 2) or no move at all gives 0.
  _direction = std::abs(move.y) >= std::abs(move.x) ? 0 : (move.x > 0 ? 1 : -1);
}

void CellInputHandler::OnPointerUp(const engine::PointerEvent& /*event*/) {
  // Both values are read before `EndGesture` clears them. If the tile was click-locked or became
  // unusable meanwhile, neither callback runs.
  const bool wasHeld = IsHeld();
  const bool wasDragging = _isDragging;
  EndGesture();
  if (wasHeld) base::Invoke(wasDragging ? _callbacks.OnCellDragEnded : _callbacks.OnCellClicked, *_cell);
}

void CellInputHandler::EndGesture() {
  if (_wasPointerDown) _cell->Animations().ShowPressed(false);
  _longPressRoutine.Stop();
  _alphaGroup->SetAlpha(1);
  _wasPointerDown = _isDragging = false;
  _direction = 0;
}

}  // namespace tessaly::game_screen
