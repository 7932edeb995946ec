/*
 * Turns the pointer position into the place and scale of the lifted tile. `CalculateDragVariables`
 * must run before `Update`, since it calls `Lift` and fixes the offset, the lifted scale and the
 * distances to compare with. `Update` moves the tile, measures the pointer against the deck's row,
 * and ends in `HoldInside` or `HoldOutside`, which set the scale and report to the deck.
 */
#include "game_screen/drag/drag_area_logic.h"

#include "engine/canvas/screen_camera.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/deck/deck.h"
#include "game_screen/match/board.h"

namespace tessaly::game_screen {

namespace {

namespace Dragging = game::GameConstants::Dragging;

/// The share of the remaining way that an eased value covers in this frame.
float FrameShare() {
  // The clamp lets a long frame reach the target but not pass it.
  return engine::Clamp01(engine::Time::Delta() * Dragging::Speed);
}

}  // namespace

float DragAreaLogicBase::Lift(Cell& cell, float pivotY) {
  cell.SwitchPivotY(pivotY);
  const float boardScale = std::abs(_scene.Board->GetNode().Scale().x);
  const float height = boardScale * cell.Size().y;
  _neededScale = Dragging::Scale * boardScale;
  // Both pivots put the bottom edge equally high. With height 100, Offset 0.2 and Scale 1.5, pivot
  // 0 gives 20; pivot 0.5 gives 95, of which 75 is half the scaled tile.
  _dragOffset = height * (Dragging::Offset + Dragging::Scale * pivotY);
  _currentDragOffset = 0;
  return height;
}

void DragAreaLogicBase::Follow(Cell& cell, engine::Vec2 touchPosition) {
  _currentDragOffset = engine::Lerp(_currentDragOffset, _dragOffset, FrameShare());
  const engine::Vec2 lift{0, _currentDragOffset * _scene.Canvas->WorldScale().y};
  cell.GetNode().SetWorldPosition(engine::ScreenCamera::ScreenToWorld(touchPosition) + lift);
}

float DragAreaLogicBase::HeightAboveDeck(engine::Vec2 touchPosition) const {
  const float above = engine::ScreenCamera::ScreenToWorld(touchPosition).y - _scene.AnswerView->Row().WorldPosition().y;
  return above / _scene.Canvas->WorldScale().y;
}

void DragAreaLogicBase::HoldInside(Cell& cell, float liftedShare) {
  cell.GetNode().SetScale(engine::Lerp(Dragging::Scale * _scene.AnswerView->NeededScale(), _neededScale, liftedShare));
  _scene.AnswerView->OnDrag(cell, true);
}

void DragAreaLogicBase::HoldOutside(Cell& cell) {
  // Eases from the current scale, whereas inside the deck the scale follows the pointer's distance
  // directly.
  cell.GetNode().SetScale(engine::Lerp(cell.GetNode().Scale().y, _neededScale, FrameShare()));
  _scene.AnswerView->OnDrag(cell, false);
}

void BottomDragAreaLogic::CalculateDragVariables(Cell& draggedCell) {
  _minimumDragDistanceFromTop = _scene.AnswerView->Height() / 2;
  _minimumDragDistanceFromBottom = Dragging::Scale * Lift(draggedCell, 0) + _minimumDragDistanceFromTop +
                                   _scene.Deck->GetNode().Size().y + _scene.BoardDeckAdaptiveSpace->Size().y;
}

void BottomDragAreaLogic::Update(Cell& draggedCell, engine::Vec2 touchPosition) {
  const float above = HeightAboveDeck(touchPosition);
  Follow(draggedCell, touchPosition);
  if (above >= _minimumDragDistanceFromTop || -above >= _minimumDragDistanceFromBottom) {
    HoldOutside(draggedCell);
  } else if (above > 0) {
    HoldInside(draggedCell, above / _minimumDragDistanceFromTop);
  } else {
    // With distances of 50 and 250, a pointer 150 below the centre line gives a share of 0.5.
    HoldInside(draggedCell, engine::InverseLerp(_minimumDragDistanceFromTop, _minimumDragDistanceFromBottom, -above));
  }
}

void CenterDragAreaLogic::CalculateDragVariables(Cell& draggedCell) {
  // Half of both heights together: the distance at which a scaled tile centred on the pointer
  // would just touch the deck.
  _minimumDragDistance = (Dragging::Scale * Lift(draggedCell, 0.5f) + _scene.AnswerView->Height()) / 2;
}

void CenterDragAreaLogic::Update(Cell& draggedCell, engine::Vec2 touchPosition) {
  Follow(draggedCell, touchPosition);
  const float distance = std::abs(HeightAboveDeck(touchPosition));
  if (distance < _minimumDragDistance) {
    HoldInside(draggedCell, engine::InverseLerp(_minimumDragDistance / 2, _minimumDragDistance, distance));
  } else {
    HoldOutside(draggedCell);
  }
}

}  // namespace tessaly::game_screen
