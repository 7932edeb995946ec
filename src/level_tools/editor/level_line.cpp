/*
 * Checks a drafted level and writes it as one line of six comma-separated fields. A draft that
 * can't be exported yields an empty line and one message, for the first obstacle found.
 */
#include "level_tools/editor/level_line.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace tessaly::level_tools {
namespace {

std::string FindObstacle(BoardSize size, std::span<const DraftTile> tiles, const DraftGoal& goal) {
  if (size.Rows == 0) return "can't export level, rows = 0";
  if (size.Columns == 0) return "can't export level, columns = 0";
  // Relies on the enum's order: conditions valued above `Turns` may have a target of 0.
  if (goal.WinType <= game::WinCondition::Turns && goal.TargetScore == 0) {
    return "can't export level, target score = 0, must be > 0 for Default and Turns win condition";
  }
  // Catches a grid that was taken away while its size is still remembered.
  if (std::ssize(tiles) != size.Tiles()) return "can't export level, no size is chosen";
  const auto emptyTiles = std::ranges::count(tiles, U'\0', &DraftTile::Letter);
  return emptyTiles > 0 ? base::Format("can't export level, empty tiles = {0}", emptyTiles) : "";
}

}  // namespace

std::string LevelGeneratorExportToolsV2::CreateLevel(BoardSize size, std::span<const DraftTile> tiles,
                                                     const DraftGoal& goal, std::string& errorMessage) {
  errorMessage = FindObstacle(size, tiles, goal);
  if (!errorMessage.empty()) return {};

  std::string letters;
  std::vector<std::string> ids;
  std::vector<std::string> rounds;
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    base::AppendUtf8(letters, tiles[index].Letter);
    // Open tiles are left out of both lists, which keeps them parallel: tiles 3 and 7 with rounds
    // 1 and 2 give "3|7" and "1|2". With no hidden tile both fields are empty, but their commas
    // stay.
    if (tiles[index].RevealRound <= 0) continue;
    ids.push_back(std::to_string(index));
    rounds.push_back(std::to_string(tiles[index].RevealRound));
  }
  return base::Format("{0},{1},{2},{3},{4},{5}", letters, base::Join(ids, "|"), base::Join(rounds, "|"),
                      goal.TargetScore, static_cast<int>(goal.WinType), goal.PointsEnabled ? 1 : 0);
}

}  // namespace tessaly::level_tools
