#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::game_screen {

class AnswerView;
class Board;
class Cell;
class Deck;

/// The parts of the window that a drag is measured against.
struct DragScene {
  base::Ref<game_screen::Board> Board;
  base::Ref<game_screen::AnswerView> AnswerView;
  base::Ref<engine::Node> Canvas;
  base::Ref<game_screen::Deck> Deck;
  base::Ref<engine::Node> BoardDeckAdaptiveSpace;
};

/// Moves and scales a lifted tile, and tells the deck whether the tile is inside it.
class IDragAreaLogic {
 public:
  virtual ~IDragAreaLogic() = default;

  virtual void CalculateDragVariables(Cell& draggedCell) = 0;
  virtual void Update(Cell& draggedCell, engine::Vec2 touchPosition) = 0;
};

/// What both logics do alike: the tile rides above the pointer, so that a finger does not hide it.
class DragAreaLogicBase : public IDragAreaLogic {
 public:
  explicit DragAreaLogicBase(DragScene scene) : _scene(std::move(scene)) {}

 protected:
  /// Starts a drag by the point at `pivotY`, and returns the tile's height on the board.
  float Lift(Cell& cell, float pivotY);
  void Follow(Cell& cell, engine::Vec2 touchPosition);
  /// Of the pointer, in canvas units; negative below the deck's centre line. The pointer, not the tile that rides
  /// above it, decides whether the tile is in the deck: a drag along the deck keeps it there.
  float HeightAboveDeck(engine::Vec2 touchPosition) const;
  /// `liftedShare` runs from 0, the deck's size, to 1, the size over the board.
  void HoldInside(Cell& cell, float liftedShare);
  void HoldOutside(Cell& cell);

  DragScene _scene;

 private:
  float _neededScale = 1;
  float _dragOffset = 0;
  float _currentDragOffset = 0;
};

/// Holds the tile by its bottom edge.
class BottomDragAreaLogic final : public DragAreaLogicBase {
 public:
  using DragAreaLogicBase::DragAreaLogicBase;

  void CalculateDragVariables(Cell& draggedCell) override;
  void Update(Cell& draggedCell, engine::Vec2 touchPosition) override;

 private:
  float _minimumDragDistanceFromBottom = 0;
  float _minimumDragDistanceFromTop = 0;
};

/// Holds the tile by its centre.
class CenterDragAreaLogic final : public DragAreaLogicBase {
 public:
  using DragAreaLogicBase::DragAreaLogicBase;

  void CalculateDragVariables(Cell& draggedCell) override;
  void Update(Cell& draggedCell, engine::Vec2 touchPosition) override;

 private:
  float _minimumDragDistance = 0;
};

}  // namespace tessaly::game_screen
