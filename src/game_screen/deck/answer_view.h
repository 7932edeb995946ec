#pragma once

#include <string>

#include "game_screen/match/cell.h"

namespace tessaly::engine {
class LayoutElement;
}
namespace tessaly::game {
struct MoveResult;
}

namespace tessaly::game_screen {

class AnswerConfig;
class Deck;

/// The word that is being built: its tiles in order, and their places in one centred row. The list changes at once;
/// the tiles then fly or slide to their places.
class AnswerView final : public engine::Component {
 public:
  /// With the tiles that have landed, and the word they spell.
  base::Event<const CellList&, const std::string&> DeckedCellsChanged;

  void Describe(base::Fields& fields) override;
  void Init(base::Ref<AnswerConfig> answerConfig);

  const CellList& AnswerCells() const { return _answerCells; }
  std::string CurrentWord() const;
  int LettersCount() const { return static_cast<int>(_answerCells.size()); }
  bool IsFull() const;

  void AddCell(Cell& cell);
  void RemoveCell(Cell& cellToRemove);
  /// Acts out `move`, which was played with the tiles of the deck, and clears it.
  void Submit(const game::MoveResult& move, const CounterTargets& counters);
  void Recall();
  void OnHint(const CellList& newCells);
  /// Forgets the tiles, and leaves them where they are.
  void Clear();

  /// Once a frame while a tile is dragged.
  void OnDrag(Cell& draggedCell, bool isInside);
  /// Lands the tile if it belongs to the deck, and tells whether it does.
  bool DragEnded(Cell& cell);

  void Adapt(float cellHeight, float offset, float width);
  void SetMaxWidthAndMargins(float width, float sideMargin);
  float GetSpacing(int count) const;
  float Height() const;
  float PointsHeight() const;
  /// The scale of every tile in the deck.
  float NeededScale() const { return _neededScale; }
  /// The parent of the tiles that have landed.
  engine::Node& Row() const { return *_rect; }

 private:
  void LateUpdate() override;

  void Take(Cell& cell, bool isDragged);
  void Drop(Cell& cell);
  bool AttachDraggedCell(Cell& cell);
  bool DetachDraggedCell(Cell& cell);
  bool SortPositions(Cell& draggedCell);

  void UpdateScaleAndPositions();
  void ScheduleMoveScaleTweens(bool forceLock, bool sendDeckUpdateNow);
  void FlyIn(std::size_t index, bool forceLock);
  bool HasLanded(const Cell& cell) const;
  void DeckChangedVisually();

  base::Ref<engine::LayoutElement> _layoutElement;
  base::Ref<engine::Node> _rect;
  base::Ref<engine::Node> _animationArea;
  base::Ref<Deck> _deck;

  base::Ref<AnswerConfig> _answerConfig;
  CellList _answerCells;
  std::vector<engine::Vec2> _places;
  float _sideMargin = 0;
  float _maxWidth = 0;
  float _neededScale = 1;
  bool _deckChangedVisuallyOnFly = false;
};

}  // namespace tessaly::game_screen
