/*
 * Keeps at most one lifted tile and hands it, frame by frame, with the first touch to the logic
 * chosen in `Init`, which must run before any drag. At the end of the drag the tile is offered
 * first to the deck, then to the board tile whose slot it overlaps, and otherwise it flies back to
 * the board.
 */
#include "game_screen/drag/drag_area.h"

#include <limits>

#include "engine/canvas/bounds.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/tiles/cell_animations.h"
#include "game_screen/tiles/cell_holder.h"

namespace tessaly::game_screen {

namespace {

// A selected tile qualifies even while an animation locks it, since the swap starts no animation
// on it.
bool CanGiveUpSlot(const Cell& cell) {
  return !cell.IsRevealEnabled() && cell.CanBeUsed() && (cell.IsSelected() || !cell.Animations().LockedByAnimation());
}

/// The tile whose slot is nearest among those under `rect`.
base::Ref<Cell> FindSwapTarget(const engine::Rect& rect, const CellList& cells) {
  base::Ref<Cell> nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const auto& cell : cells) {
    const engine::Rect slot = engine::WorldBoundsOf(cell->HolderParent().GetNode());
    const float distance = Distance(rect.Center(), slot.Center());
    // On equal distances the earlier tile stays the nearest.
    if (distance >= nearestDistance || !rect.Overlaps(slot) || !CanGiveUpSlot(*cell)) continue;
    nearest = cell;
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace

void DragArea::Init(const DragScene& scene) {
  _answerView = scene.AnswerView;
  if (game::GameConstants::Dragging::ScaleRefPoint == 1) {
    _dragAreaLogic = std::make_unique<BottomDragAreaLogic>(scene);
  } else {
    _dragAreaLogic = std::make_unique<CenterDragAreaLogic>(scene);
  }
}

void DragArea::OnCellDragStarted(Cell& cell) {
  _draggedCell = &cell;
  cell.Animations().StopDeckSlide();
  _dragAreaLogic->CalculateDragVariables(cell);
  cell.MoveToDragParent(GetNode());
  // Places the tile under the touch at once, not a frame later.
  Update();
}

void DragArea::Update() {
  if (!_draggedCell) return;
  if (!_draggedCell->IsDragged()) {
    _draggedCell = nullptr;
  } else if (const auto touch = engine::System<engine::Input>().FirstTouch()) {
    _dragAreaLogic->Update(*_draggedCell, touch->position);
  }
}

void DragArea::OnCellDragEnded(Cell& draggedCell, const CellList& cells) {
  _draggedCell = nullptr;
  // Undoes the 0.5 pivot of the centre logic; the bottom logic already uses 0.
  draggedCell.SwitchPivotY(0);
  if (_answerView->DragEnded(draggedCell) || TryReplaceAnotherCell(draggedCell, cells)) return;
  draggedCell.Animations().FlyToBoard(GetNode(), 0, false);
}

bool DragArea::TryReplaceAnotherCell(Cell& draggedCell, const CellList& cells) {
  const base::Ref<Cell> other = FindSwapTarget(engine::WorldBoundsOf(draggedCell.GetNode()), cells);
  // The nearest slot can be the tile's own, and then the caller flies it back.
  if (!other || other == &draggedCell) return false;
  // Raised before either swap animation starts, so that the listener can exchange the slots first.
  CellPositionReplaced.Raise(draggedCell, *other);
  // A tile in the deck stays there; only its home has changed.
  if (!other->IsSelected()) other->Animations().SwapAnimated(GetNode());
  draggedCell.Animations().SwapAnimated(GetNode());
  draggedCell.GetNode().SetAsLastSibling();
  return true;
}

}  // namespace tessaly::game_screen
