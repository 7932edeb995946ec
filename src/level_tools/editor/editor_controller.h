#pragma once

#include "engine/scene/component.h"
#include "level_tools/editor/level_line.h"

namespace tessaly::game {
class CellConfig;
}

namespace tessaly::level_tools {

class LevelGeneratorCell;
class LevelGeneratorExportLevelPopup;
class LevelGeneratorLoadLevelPopup;
class LevelGeneratorLogConsole;
class LevelGeneratorPool;
class LevelGeneratorTilePopup;
class LevelGeneratorViewV2;
class RankedWordSource;

/// The grid editor: one level built by hand, with a live analysis, that goes out and comes in as a level line.
class LevelGeneratorControllerV2 final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<game::CellConfig>& CellConfig() const { return _cellConfig; }
  int TotalLevelCharacters() const { return _size.Tiles(); }
  /// The letters in tile order, without the empty tiles.
  std::string CurrentLevel() const;

  void OpenTilesPopup(LevelGeneratorCell& cell);
  /// Lays out an empty grid. A size of no tiles only takes the grid away.
  void OnSizeChanged(BoardSize size);
  void OnWinConditionChanged(game::WinCondition winType) { _goal.WinType = winType; }
  void OnTargetScoreChanged(int value) { _goal.TargetScore = value; }
  void OnPointsToggleChanged(bool pointsEnabled);
  /// Analyses the grid and shows the result.
  void OnLevelChanged();

  void OnExportLevel();
  void OnLoadLevel();
  /// Makes controls and grid those of `level`, whatever they held.
  void ForceUpdateView(const game::GeneratedLevelData& level);
  void Log(std::string_view message);

 private:
  void Start() override;
  std::vector<DraftTile> Tiles() const;

  base::Ref<LevelGeneratorViewV2> _view;
  base::Ref<LevelGeneratorTilePopup> _tilePopup;
  base::Ref<LevelGeneratorExportLevelPopup> _exportLevelPopup;
  base::Ref<LevelGeneratorLoadLevelPopup> _loadLevelPopup;
  base::Ref<LevelGeneratorPool> _pool;
  base::Ref<engine::Node> _cellsRoot;
  base::Ref<LevelGeneratorLogConsole> _logConsole;
  base::Ref<RankedWordSource> _words;
  base::Ref<game::CellConfig> _cellConfig;

  std::shared_ptr<const LevelGeneratorAnalysisTool> _analysisTool;
  BoardSize _size;
  std::vector<base::Ref<LevelGeneratorCell>> _cells;
  DraftGoal _goal;
  std::optional<LevelGeneratorResultsV2> _latestResult;
};

}  // namespace tessaly::level_tools
