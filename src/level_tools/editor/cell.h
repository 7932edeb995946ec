#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/object_pool.h"
#include "level_tools/analysis/reveal_steps.h"
#include "level_tools/widgets.h"

namespace tessaly::game {
class CellConfig;
}

namespace tessaly::level_tools {

class LevelGeneratorControllerV2;

/// A tile of the editor's grid. A click opens it for editing.
class LevelGeneratorCell final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Only the first call counts.
  void Init(LevelGeneratorControllerV2& controller);
  void Show(bool pointsEnabled);

  const DraftTile& Tile() const { return _tile; }
  void SetLetter(char32_t letter);
  void SetLetterRevealValue(int round);
  void UpdatePointsText(bool pointsEnabled);

 private:
  base::Ref<engine::Button> _button;
  base::Ref<engine::Label> _letterText;
  base::Ref<engine::Label> _pointsText;
  base::Ref<engine::Label> _letterRevealValueText;
  base::Ref<engine::Node> _closedRoot;

  base::Ref<game::CellConfig> _cellConfig;
  DraftTile _tile;
};

/// Keeps the tiles between one grid and the next.
class LevelGeneratorPool final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Empty and open.
  base::Ref<LevelGeneratorCell> GetCell() { return _cellPool->Take(); }
  void ReleaseCell(LevelGeneratorCell& cell);

 private:
  void OnCreate() override;

  base::Ref<LevelGeneratorCell> _cellTemplate;
  /// Holds the idle tiles.
  base::Ref<engine::Node> _cellsRoot;
  std::unique_ptr<engine::ObjectPool<LevelGeneratorCell>> _cellPool;
};

}  // namespace tessaly::level_tools
