/*
 * Keeps the ordered tiles of the current word and lays them out as a centred row. Taps, drags and
 * hints change `_answerCells` through `Take`, `Drop` and `Clear`; `ScheduleMoveScaleTweens` then
 * works out the places, slides the landed tiles and flies in the others. Listeners hear about
 * landed tiles: an arrival sets a flag that `LateUpdate` turns into one event, while a removal is
 * announced at once. `Init` has to come before tiles are added, since the layout reads the config.
 */
#include "game_screen/deck/answer_view.h"

#include <algorithm>
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "game/match/match.h"
#include "game_screen/deck/answer_config.h"
#include "game_screen/deck/deck.h"
#include "game_screen/tiles/cell_animations.h"
#include "game_screen/tiles/cell_input_handler.h"

namespace tessaly::game_screen {

void AnswerView::Describe(base::Fields& fields) {
  fields.Required("layoutElement", _layoutElement);
  fields.Required("rect", _rect);
  fields.Required("animationArea", _animationArea);
  fields.Required("deck", _deck);
}

void AnswerView::Init(base::Ref<AnswerConfig> answerConfig) {
  _answerConfig = std::move(answerConfig);
  _answerCells.clear();
}

std::string AnswerView::CurrentWord() const {
  return game::Spell(StatesOf(_answerCells));
}

bool AnswerView::IsFull() const {
  return LettersCount() >= game::GameConstants::MaxWordLetters;
}

void AnswerView::AddCell(Cell& cell) {
  Take(cell, false);
  ScheduleMoveScaleTweens(false, false);
}

void AnswerView::RemoveCell(Cell& cellToRemove) {
  Drop(cellToRemove);
  cellToRemove.Animations().FlyToBoard(*_animationArea, 0, false);
  ScheduleMoveScaleTweens(false, true);
}

void AnswerView::Submit(const game::MoveResult& move, const CounterTargets& counters) {
  // `Captures` is read by place, so it needs an entry for each letter, in the order of
  // `_answerCells`. The row is emptied after the loop because the loop reads its count.
  for (int i = 0; i < LettersCount(); ++i) {
    _answerCells[i]->RoundEnd(move.Captures.at(i).Before, move.Player, i, LettersCount(), counters);
  }
  Clear();
}

void AnswerView::Recall() {
  // Counts down along the row: of three tiles the first gets 2 and the last gets 0.
  int delayId = LettersCount();
  for (const auto& cell : _answerCells) cell->Animations().FlyToBoard(*_animationArea, --delayId, true);
  Clear();
}

void AnswerView::OnHint(const CellList& newCells) {
  for (const auto& cell : _answerCells) {
    if (std::ranges::count(newCells, cell) == 0) cell->Animations().FlyToBoard(*_animationArea, 0, true);
  }
  // Deselects the kept tiles too. `Take` appends just unselected ones, so without this the row
  // would keep its old order instead of the hint's.
  Clear();
  for (const auto& cell : newCells) Take(*cell, false);
  // Without a tile to fly in there is no arrival to tell of the new word.
  ScheduleMoveScaleTweens(true, std::ranges::all_of(newCells, [this](const auto& cell) { return HasLanded(*cell); }));
}

void AnswerView::Clear() {
  for (const auto& cell : std::exchange(_answerCells, {})) cell->SetSelect(false);
  DeckChangedVisually();
}

void AnswerView::Take(Cell& cell, bool isDragged) {
  cell.InputHandler().SetLastInputType(isDragged ? CellInputType::Drag : CellInputType::Tap);
  // Being selected stands for being in the list, which keeps a tile from being added twice.
  if (!cell.IsSelected()) _answerCells.push_back(&cell);
  cell.SetSelect(true);
}

void AnswerView::Drop(Cell& cell) {
  cell.SetSelect(false);
  std::erase(_answerCells, &cell);
}

void AnswerView::OnDrag(Cell& draggedCell, bool isInside) {
  // A tile that is new to the row is attached, and that call moves the row itself. For one already
  // in it, the tweens are scheduled again when the order has changed, not on each drag event.
  if (!isInside) {
    DetachDraggedCell(draggedCell);
  } else if (!AttachDraggedCell(draggedCell) && SortPositions(draggedCell)) {
    ScheduleMoveScaleTweens(false, false);
  }
}

bool AnswerView::AttachDraggedCell(Cell& cell) {
  if (cell.IsSelected()) return false;
  Take(cell, true);
  SortPositions(cell);
  ScheduleMoveScaleTweens(false, false);
  return true;
}

bool AnswerView::DetachDraggedCell(Cell& cell) {
  if (!cell.IsSelected()) return false;
  Drop(cell);
  ScheduleMoveScaleTweens(false, true);
  return true;
}

// Only the dragged tile changes place. The others may be sliding or flying past each other, and keep their order.
bool AnswerView::SortPositions(Cell& draggedCell) {
  const CellList before = _answerCells;
  std::erase(_answerCells, &draggedCell);
  // Counts the others that lie at or left of the drag point. With tiles at 10, 20 and 30 and the
  // point at 25 the place is 2, between the last two. A moving tile is judged by its destination,
  // since its present position would give a false order.
  const auto place = std::ranges::count_if(_answerCells, [x = draggedCell.InputHandler().GetDragX()](const auto& cell) {
    return cell->Animations().Destination().value_or(cell->GetNode().WorldPosition()).x <= x;
  });
  _answerCells.insert(_answerCells.begin() + place, &draggedCell);
  return _answerCells != before;
}

bool AnswerView::DragEnded(Cell& cell) {
  if (!cell.IsSelected()) return false;
  FlyIn(std::ranges::find(_answerCells, &cell) - _answerCells.begin(), false);
  return true;
}

void AnswerView::Adapt(float cellHeight, float offset, float width) {
  _layoutElement->SetPreferredHeight(PointsHeight() + cellHeight);
  _layoutElement->SetPreferredWidth(width);
  _deck->SetOffset(offset);
}

void AnswerView::SetMaxWidthAndMargins(float width, float sideMargin) {
  _maxWidth = width;
  _sideMargin = sideMargin;
  ScheduleMoveScaleTweens(false, false);
}

float AnswerView::GetSpacing(int count) const {
  // With the default config, 8 tiles stand 2 apart and 9 stand 1 apart.
  return count < _answerConfig->TilesCountToActivateMinSpacing ? _answerConfig->MaxSpacing : _answerConfig->MinSpacing;
}

float AnswerView::Height() const {
  return _layoutElement->PreferredHeight();
}

float AnswerView::PointsHeight() const {
  return _answerConfig->PointsHeight;
}

void AnswerView::UpdateScaleAndPositions() {
  _places.clear();
  if (_answerCells.empty()) return;
  const float count = static_cast<float>(LettersCount());
  const float spacing = GetSpacing(LettersCount());
  // In a row 400 wide with margins of 16, the default spacing and a limit of 60, 5 tiles could
  // have (400 - 8 - 32) / 5 = 72 and get 60, while 9 get (400 - 8 - 32) / 9 = 40.
  const float width = std::min(_maxWidth, (_rect->Size().x - spacing * (count - 1) - 2 * _sideMargin) / count);
  _neededScale = width / _answerCells.front()->Size().x;
  // Tiles stand on their pivots, so those that have shrunk stand higher to stay in the middle of the row.
  const float tileHeight = _rect->Size().y * (width < _maxWidth && width > 0 ? width / _maxWidth : 1);
  const float y = -tileHeight / 2 - _answerConfig->YInsideDeck * _neededScale;
  // Three tiles of width 60 with a spacing of 2 stand at -62, 0 and 62.
  for (float i = 0; i < count; ++i) _places.push_back({(i - (count - 1) / 2) * (width + spacing), y});
}

void AnswerView::ScheduleMoveScaleTweens(bool forceLock, bool sendDeckUpdateNow) {
  UpdateScaleAndPositions();
  if (sendDeckUpdateNow) DeckChangedVisually();
  for (std::size_t i = 0; i < _answerCells.size(); ++i) {
    Cell& cell = *_answerCells[i];
    cell.InputHandler().UpdateRaycastForAnswer(_neededScale, GetSpacing(LettersCount()), i == 0,
                                               i + 1 == _answerCells.size());
    // A dragged tile keeps its place in the row free until `DragEnded` flies it in.
    if (cell.IsDragged()) continue;
    if (HasLanded(cell)) {
      cell.Animations().MoveAnimatedDeckSlide(_places[i], _neededScale);
    } else {
      FlyIn(i, forceLock);
    }
  }
}

void AnswerView::FlyIn(std::size_t index, bool forceLock) {
  _answerCells[index]->Animations().FlyToAnswer(*_animationArea, *_rect, _rect->ToWorld(_places[index]), _neededScale,
                                                forceLock,
                                                base::Guard(this, [this] { _deckChangedVisuallyOnFly = true; }));
}

bool AnswerView::HasLanded(const Cell& cell) const {
  return _rect == cell.GetNode().Parent();
}

// Tiles that land in the same frame are announced together.
void AnswerView::LateUpdate() {
  // The flag is cleared before the event, so an arrival that a listener sets off is kept for the
  // next frame.
  if (std::exchange(_deckChangedVisuallyOnFly, false)) DeckChangedVisually();
}

void AnswerView::DeckChangedVisually() {
  // Differs from `CurrentWord` while tiles fly: with C, A and T in the row and A still in flight,
  // listeners get C and T and the word these two spell.
  CellList landed = _answerCells;
  std::erase_if(landed, [this](const auto& cell) { return !HasLanded(*cell); });
  DeckedCellsChanged.Raise(landed, game::Spell(StatesOf(landed)));
}

}  // namespace tessaly::game_screen
