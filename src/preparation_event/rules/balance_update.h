#pragma once

#include <optional>
#include <string>

#include "preparation_event/records/event_balance.h"

namespace tessaly::preparation_event {

/// Where a player stands after a newer levels package replaced the segment being played.
struct LevelsRemap {
  int currentIndex = 0;
  std::string currentId;
  float progress = 0;
  /// Set when the last awarded level maps onto the new chain.
  std::optional<std::pair<int, std::string>> lastAwarded;
  /// The new chain no longer holds the current level, so its last one counts as done.
  bool isEventCompleted = false;
};

/// Keeps the current index while the new chain holds it, and the progress while the level there keeps its id. Every
/// lookup is bounds-checked: an index outside a chain names no level, so its id is empty and its progress 0.
LevelsRemap RemapLevels(const SegmentBalance& oldSegment, const SegmentBalance& newSegment, int currentIndex,
                        float currentProgress, int lastAwardedIndex);

}  // namespace tessaly::preparation_event
