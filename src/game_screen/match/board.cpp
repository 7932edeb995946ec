/*
 * Builds a cell and a holder for each tile of the match, and fits the grid into the room that the
 * window leaves. `Init` comes first, since the other methods use the match, config and pool it
 * stores. Shuffles and swaps change the match's board and then rebuild `_cells` from it, so the
 * list keeps the board's order. `ScaleToFit` also passes the new size to the deck and the cells.
 */
#include "game_screen/match/board.h"

#include <algorithm>
#include "engine/canvas/canvas.h"
#include "engine/drawing/image.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/template.h"
#include "game/board/cell_config.h"
#include "game/match/match.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/host/i_game_window_view.h"
#include "game_screen/match/board_config.h"
#include "game_screen/match/game_config.h"
#include "game_screen/pool/game_pool.h"
#include "game_screen/tiles/cell_holder.h"
#include "game_screen/window/side_inset.h"

namespace tessaly::game_screen {

namespace {

/// For a stored board of a size that no level has.
constexpr int kFallbackColumns = 5;

}  // namespace

void Board::Describe(base::Fields& fields) {
  fields.Required("grid", _grid);
  fields.Required("gameField", _gameField);
  fields.Required("parentLayoutElement", _parentLayoutElement);
  fields.Required("cellHolderTemplate", _cellHolderTemplate);
  fields.Optional("maxFieldWidth", _maxFieldWidth);
  fields.Optional("roundedImages", _roundedImages);
}

void Board::Init(std::shared_ptr<game::Match> match, const CellContext& context, AnswerView& answerView,
                 base::Ref<IGameWindowView> gameWindowView) {
  _match = std::move(match);
  _gameUiLocker = context.Components.GameUiLocker;
  _gameConfig = context.Config;
  _gamePool = context.Components.GamePool;
  // Read before any fit changes the inset; `RestoreFullWidth` never goes below it.
  _leastInset = _gameField->OffsetMin().x;
  _answerView = &answerView;
  _gameWindowView = std::move(gameWindowView);

  const game::Tiles& tiles = _match->Board().Cells();
  const int columns = _gameConfig->BoardConfig->GetColumnsForLetters(static_cast<int>(tiles.size()));
  _grid->SetConstraintCount(columns > 0 ? columns : kFallbackColumns);

  // The touch areas cover the gaps, so that no tap on the board is lost.
  const engine::Vec2 reach = (_grid->Spacing() + _gameConfig->BoardConfig->CellOffset) / -2;
  // Each neighbour takes half a gap: a spacing of 10 and a `CellOffset` of 2 give -6, and negative
  // padding widens the area.
  const engine::Insets touchPadding{reach.x, reach.y, reach.x, reach.y};
  for (const game::Tile& tile : tiles) {
    CellHolder& holder = engine::Instantiate(*_cellHolderTemplate, &_grid->GetNode());
    holder.Init(_gameConfig->CellConfig);
    Cell& cell = _gamePool->GetCell();
    cell.Init(tile, context, holder, touchPadding);
    _cells.push_back(&cell);
  }
  engine::RebuildLayoutNow(_grid->GetNode());
}

void Board::PoolRelease() {
  // The list is emptied first, so a second call finds nothing to release. Cells that were already
  // released are skipped.
  for (const auto& cell : std::exchange(_cells, {})) {
    if (_gamePool && cell && !cell->IsReleased()) _gamePool->ReleaseCell(cell);
  }
}

// Null when no cell shows the tile. `SubmitLetterReveal` uses the result unchecked, so its tiles
// must be on the board.
base::Ref<Cell> Board::CellOf(const game::Tile& tile) const {
  const auto found = std::ranges::find_if(_cells, [&](const auto& cell) { return cell->State() == tile; });
  return found == _cells.end() ? nullptr : *found;
}

CellList Board::CellsOf(const game::Tiles& tiles) const {
  CellList cells;
  for (const game::Tile& tile : tiles) cells.push_back(CellOf(tile));
  return cells;
}

int Board::GetNeutralTilesCount() const {
  return _match->Board().GetNeutralTilesCount();
}

void Board::Shuffle() {
  _match->Board().Shuffle();
  _cells = CellsOf(_match->Board().Cells());
  // Moving each holder to the end in turn leaves them in the order of `_cells`. From A B C to C A
  // B, the steps give A B C, B C A, C A B.
  for (const auto& cell : _cells) cell->HolderParent().GetNode().SetAsLastSibling();
}

void Board::OnCellPositionReplaced(Cell& draggedCell, Cell& cellToReplace) {
  _match->Board().Swap(draggedCell.State(), cellToReplace.State());
  _cells = CellsOf(_match->Board().Cells());
  // Taken before the first `ReplaceHolder`, after which the dragged cell no longer leads to its
  // old holder.
  CellHolder& vacated = draggedCell.HolderParent();
  draggedCell.ReplaceHolder(cellToReplace.HolderParent());
  cellToReplace.ReplaceHolder(vacated);
}

void Board::SubmitLetterReveal(const std::vector<game::TileReveal>& reveals, int answerLettersCount) {
  for (const auto& [tile, step] : reveals) CellOf(tile)->RoundEndLetterReveal(step, answerLettersCount);
}

void Board::ScaleToFit() {
  const BoardConfig& config = *_gameConfig->BoardConfig;
  const float screenWidth = GetNode().GetComponentInParent<engine::Canvas>()->RootCanvas().GetNode().Size().x;
  const float padding = config.AtWidth(config.Padding, screenWidth);
  const engine::Vec2 spacing{config.AtWidth(config.SpacingX, screenWidth),
                             config.AtWidth(config.SpacingY, screenWidth)};
  RoundCorners(config.AtWidth(config.RoundedElementsMultiplier, screenWidth));

  const float columns = static_cast<float>(_grid->ConstraintCount());
  // A partly filled row counts in full: 13 tiles in 5 columns make 3 rows.
  const float rows = std::ceil(static_cast<float>(_cells.size()) / columns);
  const engine::Vec2 gaps = spacing * engine::Vec2{columns - 1, rows - 1} + engine::Vec2::Uniform(2 * padding);
  const float freeHeight = _gameWindowView->Content().Size().y - _gameWindowView->FixedElementsHeight();
  const float widthBound = (_gameField->Size().x - gaps.x) / columns;
  // The extra row is the deck's, which `FixedElementsHeight` leaves out. With 700 free, gaps of
  // 100 and 4 rows, the bound is 600 / 5 = 120.
  const float heightBound = (freeHeight - gaps.y) / (rows + 1);

  _cellWidth = std::min(widthBound, heightBound);
  // Narrows the field when height is the limit. On a screen of 720 with gaps of 40 and 5 columns
  // of 120, each side gets 40. A later fit measures this narrowed field unless `RestoreFullWidth`
  // runs before it.
  if (heightBound < widthBound) SetSideInset(*_gameField, (screenWidth - gaps.x - _cellWidth * columns) / 2);
  _parentLayoutElement->SetPreferredHeight(gaps.y + _cellWidth * rows);
  _grid->SetSpacing(spacing);
  _grid->SetCellSize(engine::Vec2::Uniform(_cellWidth));

  // Read after the inset may have changed, so that the deck lines up with the field.
  const float inset = _gameField->OffsetMin().x;
  _answerView->Adapt(_cellWidth * _gameConfig->CellConfig->CellHeightMultiplier, inset, screenWidth - 2 * inset);
  for (const auto& cell : _cells) cell->Adapt(_cellWidth);
  // Raised last, when the grid, deck and cells all have their new sizes.
  Fitted.Raise();
}

void Board::RestoreFullWidth() {
  // Centres a field of the maximum width: a parent of 1000 and a maximum of 800 give 100. A parent
  // of 700 would give -50, so the least inset wins.
  SetSideInset(*_gameField, std::max(_leastInset, (_gameField->Parent()->Size().x - _maxFieldWidth) / 2));
}

void Board::RoundCorners(float multiplier) {
  // The board may be fitted more than once, and the factor must not pile up.
  const float change = multiplier / std::exchange(_cornerMultiplier, multiplier);
  // Going from a factor of 2 to 3 multiplies by 1.5.
  for (const auto& image : _roundedImages) image->SetPixelsPerUnitMultiplier(image->PixelsPerUnitMultiplier() * change);
}

float Board::GetCellWidth() const {
  // The default size also applies again after `PoolRelease`, which empties the list.
  return _cells.empty() ? _gameConfig->CellConfig->DefaultCellSize : _cellWidth;
}

float Board::Width() const {
  return GetNode().Size().x + 2 * _gameConfig->BoardConfig->Padding.x;
}

}  // namespace tessaly::game_screen
