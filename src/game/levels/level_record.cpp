/*
 * Reads the JSON level record of a feature and tests whether its board line parses. Both record
 * functions start from ReadRecord, which treats an empty record, broken JSON and JSON that is not
 * a map alike.
 */
#include "game/levels/level_record.h"

#include "base/json.h"
#include "game/levels/level_parser.h"

namespace tessaly::game {
namespace {

std::optional<base::Value> ReadRecord(std::string_view record) {
  std::optional<base::Value> level = record.empty() ? std::nullopt : base::TryParseJson(record);
  return level && level->IsMap() ? level : std::nullopt;
}

}  // namespace

std::optional<std::string> BoardLineOfLevelRecord(std::string_view record) {
  const std::optional<base::Value> level = ReadRecord(record);
  const base::Value* board = level ? level->Find("Board") : nullptr;
  return board && board->IsText() ? std::optional(board->AsText()) : std::nullopt;
}

bool IsPlayableLevelRecord(std::string_view record) {
  const std::optional<base::Value> level = ReadRecord(record);
  if (!level) return false;
  const base::Value* board = level->Find("Board");
  // A missing board is fine, but one that is not text is not: {} passes and {"Board": 5} fails,
  // though BoardLineOfLevelRecord returns none for both.
  return !board || (board->IsText() && IsPlayableBoardLine(board->AsText()));
}

bool IsPlayableBoardLine(std::string_view line) {
  std::string fault;
  return LevelParser::TryParseLevel(line, fault).has_value();
}

}  // namespace tessaly::game
