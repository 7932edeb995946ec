/*
 * Carries a player's place from one chain of levels to its replacement by comparing indexes and
 * level ids, without changing either segment.
 */
#include "preparation_event/rules/balance_update.h"

#include <algorithm>

namespace tessaly::preparation_event {
namespace {

// No level gives nullopt, while a level without an id gives an empty string, so the two cases stay
// apart when ids are compared.
std::optional<std::string> LevelIdAt(const SegmentBalance& segment, int index) {
  const LevelBalancePtr level = segment.LevelAt(index);
  if (!level) return std::nullopt;
  return level->levelId.value_or("");
}

}  // namespace

LevelsRemap RemapLevels(const SegmentBalance& oldSegment, const SegmentBalance& newSegment, int currentIndex,
                        float currentProgress, int lastAwardedIndex) {
  LevelsRemap remap;
  const int count = newSegment.LevelsCount();
  if (currentIndex < count) {
    remap.currentIndex = currentIndex;
  } else {
    // With index 7 and a new chain of 5 levels, the player lands on index 4 and the event counts
    // as completed.
    remap.currentIndex = count - 1;
    remap.isEventCompleted = true;
  }
  const std::optional<std::string> newId = LevelIdAt(newSegment, remap.currentIndex);
  remap.currentId = newId.value_or("");
  const std::optional<std::string> oldId = LevelIdAt(oldSegment, currentIndex);
  remap.progress = newId && oldId == newId ? currentProgress : 0;
  const int awarded = std::min(lastAwardedIndex, count - 1);
  // An empty new chain makes `awarded` -1, so nothing is set.
  if (awarded >= 0) remap.lastAwarded.emplace(awarded, LevelIdAt(newSegment, awarded).value_or(""));
  return remap;
}

}  // namespace tessaly::preparation_event
