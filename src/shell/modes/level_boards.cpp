#include "shell/modes/level_boards.h"

#include "base/json.h"
#include "game/levels/level_parser.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::shell {

std::optional<game::GeneratedLevelData> BoardOfLevelRecord(std::string_view record, std::string_view feature,
                                                           std::string_view levelId) {
  const std::optional<base::Value> level = record.empty() ? std::nullopt : base::TryParseJson(record);
  const base::Value* board = level && level->IsMap() ? level->Find("Board") : nullptr;
  if (!board || !board->IsText()) return std::nullopt;
  return ReadBoardLine(board->AsText(), feature, levelId);
}

std::optional<game::GeneratedLevelData> ReadBoardLine(std::string_view line, std::string_view feature,
                                                      std::string_view levelId) {
  std::string fault;
  if (auto parsed = game::LevelParser::TryParseLevel(line, fault)) return parsed;
  // The content builder refuses such a board; a package from elsewhere falls back on the ladder.
  platform::ZorvaneAnalytics::GameHandledException(std::string(feature), platform::HandledExceptionReason::parse_error,
                                                   std::string(levelId) + ": " + fault);
  return std::nullopt;
}

}  // namespace tessaly::shell
