/*
 * Writes a level as its CSV line and reads one back through LevelParser, whose error message
 * FromCsv drops.
 */
#include "game/levels/generated_level_data.h"

#include "base/format.h"
#include "game/levels/level_parser.h"
#include "game/rules/game_constants.h"

namespace tessaly::game {

std::string GeneratedLevelData::ToCsv() const {
  std::string ids;
  std::string rounds;
  // The loop runs over the ids, so both lists come out equally long: ids 3 and 7 with the single
  // round 2 give "3|7" and "2|0". Rounds beyond the last id are not written.
  for (std::size_t i = 0; i < LetterRevealIds.size(); ++i) {
    const std::string separator(i > 0 ? 1 : 0, GameConstants::LetterRevealSeparator);
    ids += separator + std::to_string(LetterRevealIds[i]);
    rounds += separator + std::to_string(RoundsAt(i));
  }
  return base::Format("{0},{1},{2},{3},{4},{5}", Level, ids, rounds, ScoreToWin, static_cast<int>(WinCondition),
                      PointsEnabled ? 1 : 0);
}

std::optional<GeneratedLevelData> GeneratedLevelData::FromCsv(std::string_view csv) {
  std::string message;
  return LevelParser::TryParseLevel(csv, message);
}

}  // namespace tessaly::game
