#pragma once

#include <span>

#include "game/rules/win_condition.h"
#include "level_tools/analysis/reveal_steps.h"
#include "level_tools/constants.h"

namespace tessaly::level_tools {

/// What the editor holds beside the tiles.
struct DraftGoal {
  game::WinCondition WinType = game::WinCondition::Default;
  int TargetScore = 0;
  bool PointsEnabled = false;
};

namespace LevelGeneratorExportToolsV2 {

/// The level's CSV line, or an empty text with the reason in `errorMessage`. Target and rounds are written as typed,
/// also where the game would not read them.
std::string CreateLevel(BoardSize size, std::span<const DraftTile> tiles, const DraftGoal& goal,
                        std::string& errorMessage);

}  // namespace LevelGeneratorExportToolsV2

}  // namespace tessaly::level_tools
