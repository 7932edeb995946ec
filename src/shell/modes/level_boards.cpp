/*
 * Turns a feature's level content into a playable board. A full record is first reduced to its
 * board line, and both entry points then share one parser and one way of reporting failure, so
 * callers only have to handle an empty result.
 */
#include "shell/modes/level_boards.h"

#include "game/levels/level_parser.h"
#include "game/levels/level_record.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::shell {

std::optional<game::GeneratedLevelData> BoardOfLevelRecord(std::string_view record, std::string_view feature,
                                                           std::string_view levelId) {
  const std::optional<std::string> board = game::BoardLineOfLevelRecord(record);
  // A record without a board ends here unreported; only a line that fails to parse is.
  return board ? ReadBoardLine(*board, feature, levelId) : std::nullopt;
}

std::optional<game::GeneratedLevelData> ReadBoardLine(std::string_view line, std::string_view feature,
                                                      std::string_view levelId) {
  // Filled by the parser on failure and sent after the level id: for level "7" the report begins
  // with "7: ".
  std::string fault;
  if (auto parsed = game::LevelParser::TryParseLevel(line, fault)) return parsed;
  // The content builder refuses such a board; a package from elsewhere falls back on the ladder.
  platform::ZorvaneAnalytics::GameHandledException(std::string(feature), platform::HandledExceptionReason::parse_error,
                                                   std::string(levelId) + ": " + fault);
  return std::nullopt;
}

}  // namespace tessaly::shell
