#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/enum_names.h"
#include "liveops/model/live_ops_level_progress.h"

// What the map shows of the saved level progress, and the steps that follow a won level. The map screen applies
// these plans to its level buttons and bridges.

namespace tessaly::liveops {

/// A level button's look on the map.
enum class MapLevelStateType { Hidden = 0, Locked = 1, Current = 2, Done = 3 };

TESSALY_ENUM_NAMES(MapLevelStateType, Hidden, Locked, Current, Done)

struct MapExtensions {
  /// Unlocked and Played are Current, Complete is Done, anything else Locked.
  static MapLevelStateType ToMapType(LiveOpsLevelState state);
};

/// The states to give the level buttons when the map is shown.
struct MapProgressPlan {
  /// One a level, in level order.
  std::vector<MapLevelStateType> States;
  /// The level the first scroll is about.
  std::int32_t FocusLevel = 0;
  /// Bridges 0 to this count − 1 are shown unlocked.
  std::int32_t UnlockedBridges = 0;
};

/// With `withLast`, every level by its saved state, focused on the last Current level (the last level when none is).
/// Without it a win is about to be replayed: the completed level with the highest position is still Current and the
/// one after it Locked. Indexes outside the list are skipped.
MapProgressPlan PlanMapProgress(const std::vector<LiveOpsLevel>& levels, bool withLast);

/// The stage the map is about: the last stage without a current level; with `withLast` or on level 1 the current
/// level's stage; otherwise the stage of the level before it (a win not yet replayed).
std::int32_t MapCurrentStage(const std::vector<LiveOpsLevel>& levels, bool withLast);

/// The won level finished a stage.
bool IsMapStageTransition(const std::vector<LiveOpsLevel>& levels);

/// The first scroll: to a bridge, or to a level of a stage.
struct MapFirstScroll {
  /// A bridge index, or none for a level.
  std::optional<std::int32_t> Bridge;
  std::int32_t Level = 0;
  std::int32_t Stage = 0;
};
MapFirstScroll PlanMapFirstScroll(const std::vector<LiveOpsLevel>& levels, bool withLast);

/// The steps after the reward popup closed, in order: the won level turning Done (when there is one), the unlock of a
/// bridge or the scroll to the next level, and the next level becoming Current (when there is one).
struct MapRewardClosedPlan {
  /// The level to turn Done with animation; none when no level is complete.
  std::optional<std::int32_t> DoneLevel;
  /// The bridge to unlock, when the won level finished a stage and that bridge exists.
  std::optional<std::int32_t> UnlockBridge;
  /// The level to scroll to when no bridge unlocks, with its stage.
  std::optional<std::int32_t> ScrollLevel;
  std::int32_t ScrollStage = 0;
  /// The level to make Current at the end; none when every level is complete.
  std::optional<std::int32_t> NextCurrent;
};
/// `eventStage` is the progress's event stage; `bridgeCount` the map's bridges.
MapRewardClosedPlan PlanMapRewardClosed(const std::vector<LiveOpsLevel>& levels, std::int32_t eventStage,
                                        std::int32_t bridgeCount);

}  // namespace tessaly::liveops
