#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/model/live_ops_rewards.h"
#include "liveops/model/live_ops_sequence.h"

namespace tessaly::liveops {

class ILiveOpsProgressCollection;

/// The result of looking for the level sequence of a segment.
struct LevelPackCheck {
  bool ok = false;
  std::optional<LiveOpsSequence> sequence;
  std::string error;
  /// The segment whose sequence was found: the requested one, or 0 after a fallback.
  std::int32_t segment = 0;
};

/// How an event is played: a map of levels or a row of postcards.
class ILiveOpsImplementation {
 public:
  virtual ~ILiveOpsImplementation() = default;

  /// The name under which its level progress is stored.
  virtual std::string_view ProgressType() const = 0;
  virtual std::int32_t CompletePercent() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual LevelPackCheck TryValidateLevelPack(std::int32_t segment) = 0;
  virtual void Initialize(const LiveOpsSequence& sequence) = 0;
  virtual std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards() = 0;
  virtual std::optional<std::vector<LiveOpsRewardItem_v3>> GetAvailableRewards(std::int32_t completeLevels) = 0;
  virtual bool IsLastChance() const = 0;
  virtual bool CheckWinCondition() const = 0;
  /// True when the event should store its own record: a level was completed and no reward was granted.
  virtual bool SetLevelProgress(std::string_view levelId, float progress) = 0;
  virtual bool OnMerge(ILiveOpsProgressCollection& syncCollection, bool syncLevelsInProgress) = 0;
};

}  // namespace tessaly::liveops
