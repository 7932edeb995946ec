#pragma once

#include <memory>

#include "game_screen/drag/drag_area_logic.h"
#include "game_screen/match/cell.h"

namespace tessaly::game_screen {

/// Carries the lifted tile under the pointer, and drops it into the deck, onto another tile or back into its slot.
class DragArea final : public engine::Component {
 public:
  /// The dragged tile and the one it was dropped on. The listener exchanges their slots.
  base::Event<Cell&, Cell&> CellPositionReplaced;

  void Init(const DragScene& scene);

  void OnCellDragStarted(Cell& cell);
  /// `cells` are the board's.
  void OnCellDragEnded(Cell& draggedCell, const CellList& cells);

 private:
  void Update() override;
  bool TryReplaceAnotherCell(Cell& draggedCell, const CellList& cells);

  base::Ref<AnswerView> _answerView;
  std::unique_ptr<IDragAreaLogic> _dragAreaLogic;
  base::Ref<Cell> _draggedCell;
};

}  // namespace tessaly::game_screen
