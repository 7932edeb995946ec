/*
 * Holds the grid being edited and carries changes between the controls, the cells and the
 * analysis. A size choice lays out pooled cells, and `OnLevelChanged` reads their tiles, analyses
 * them and hands the result to the view. Letters and rounds live in the cells, while the size and
 * the goal live here; export joins them into one line. Loading goes the other way: first the
 * controls, then the cells.
 */
#include "level_tools/editor/editor_controller.h"

#include "base/unicode.h"
#include "engine/scene/node.h"
#include "game/board/cell_config.h"
#include "game/levels/generated_level_data.h"
#include "level_tools/analysis/analysis_tool.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/editor/cell.h"
#include "level_tools/editor/editor_view.h"
#include "level_tools/editor/log_console.h"
#include "level_tools/editor/popups.h"

namespace tessaly::level_tools {

void LevelGeneratorControllerV2::Describe(base::Fields& fields) {
  fields.Required("view", _view);
  fields.Required("tilePopup", _tilePopup);
  fields.Required("exportLevelPopup", _exportLevelPopup);
  fields.Required("loadLevelPopup", _loadLevelPopup);
  fields.Required("pool", _pool);
  fields.Required("cellsRoot", _cellsRoot);
  fields.Required("logConsole", _logConsole);
  fields.Required("words", _words);
  fields.Required("cellConfig", _cellConfig);
}

void LevelGeneratorControllerV2::Start() {
  // Loaded before the controls are wired, because choosing a board leads to `OnLevelChanged`,
  // which dereferences it.
  _analysisTool = _words->LoadAnalysisTool();
  _view->Subscribe(*this);
}

std::string LevelGeneratorControllerV2::CurrentLevel() const {
  std::string level;
  for (const DraftTile& tile : Tiles()) {
    if (tile.Letter != U'\0') base::AppendUtf8(level, tile.Letter);
  }
  return level;
}

void LevelGeneratorControllerV2::OpenTilesPopup(LevelGeneratorCell& cell) {
  _tilePopup->Show(cell, *this);
}

void LevelGeneratorControllerV2::OnSizeChanged(BoardSize size) {
  // `_cells` is already empty while the old cells go back, so it never refers to a cell that the
  // pool holds.
  for (const auto& cell : std::exchange(_cells, {})) _pool->ReleaseCell(*cell);
  // `_size` keeps its former value here. Export still notices the missing grid, because 0 tiles
  // don't match, say, the 20 of a 5x4 board.
  if (size.Tiles() == 0) return;

  _size = size;
  while (std::ssize(_cells) < size.Tiles()) {
    LevelGeneratorCell& cell = *_cells.emplace_back(_pool->GetCell());
    cell.GetNode().SetParent(_cellsRoot, engine::Keep::Local);
    cell.Init(*this);
    cell.Show(_goal.PointsEnabled);
  }
  OnLevelChanged();
}

void LevelGeneratorControllerV2::OnPointsToggleChanged(bool pointsEnabled) {
  _goal.PointsEnabled = pointsEnabled;
  for (const auto& cell : _cells) cell->UpdatePointsText(pointsEnabled);
}

void LevelGeneratorControllerV2::OnLevelChanged() {
  const std::string level = CurrentLevel();
  // Only the string of letters is compared. Swapping two different letters runs the word analysis
  // again, while changing a round reuses the last one.
  if (!_latestResult || _latestResult->Level != level) {
    // The editor lists no words, so it needs no detail.
    _latestResult = {_analysisTool->Analyze(level, TotalLevelCharacters(), false)};
  }
  // Rounds change without the letters changing.
  _latestResult->LetterRevealData = LevelGeneratorLetterRevealToolV2::GetSequence(*_analysisTool, Tiles());
  _view->UpdateResults(*_latestResult);
}

void LevelGeneratorControllerV2::OnExportLevel() {
  std::string errorMessage;
  const std::string line = LevelGeneratorExportToolsV2::CreateLevel(_size, Tiles(), _goal, errorMessage);
  // An exported line has commas at the least, so an empty one can only mean that an obstacle was
  // found.
  if (line.empty()) return Log(errorMessage);
  _exportLevelPopup->Show(line);
}

void LevelGeneratorControllerV2::OnLoadLevel() {
  _loadLevelPopup->Show(*this);
}

void LevelGeneratorControllerV2::ForceUpdateView(const game::GeneratedLevelData& level) {
  // Has to come first: the size it chooses can replace the grid with empty cells, and letters set
  // earlier would be lost.
  _view->ForceUpdate(level);
  const std::vector<DraftTile> tiles = TilesOf(level);
  for (std::size_t index = 0; index < _cells.size(); ++index) {
    // `at` throws if the level has fewer letters than the grid has cells. Neither setter starts an
    // analysis; that takes a call of `OnLevelChanged`.
    _cells[index]->SetLetter(tiles.at(index).Letter);
    _cells[index]->SetLetterRevealValue(tiles[index].RevealRound);
  }
}

void LevelGeneratorControllerV2::Log(std::string_view message) {
  _logConsole->Log(message);
}

// Copies the tiles in cell order, so an index here is the tile id that export writes for a hidden
// tile.
std::vector<DraftTile> LevelGeneratorControllerV2::Tiles() const {
  std::vector<DraftTile> tiles;
  for (const auto& cell : _cells) tiles.push_back(cell->Tile());
  return tiles;
}

}  // namespace tessaly::level_tools
