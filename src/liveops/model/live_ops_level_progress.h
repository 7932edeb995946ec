#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/fields.h"
#include "liveops/model/live_ops_sequence.h"

namespace tessaly::liveops {

enum class LiveOpsLevelState { Locked = 0, Unlocked = 1, Played = 2, Complete = 3 };
TESSALY_ENUM_NAMES(LiveOpsLevelState, Locked, Unlocked, Played, Complete)

struct LiveOpsLevel {
  std::int32_t Stage = 0;
  std::int32_t Difficulty = 0;
  /// Position in the sequence, from 1.
  std::int32_t LevelNum = 0;
  LiveOpsLevelState State = LiveOpsLevelState::Unlocked;
  /// 0 to 1.
  float Progress = 0;
  std::string LevelId;
  /// Opaque; carried through sequence updates.
  std::string ProgressData;

  void Describe(base::Fields& fields);
  void Check(const base::RecordCheck& check) const;

  static LiveOpsLevel FromSequence(const LiveOpsSequenceLevel& level, std::int32_t levelNum);
  bool IsComplete() const { return State == LiveOpsLevelState::Complete; }
};

/// The levels of a stage-based event, stored by the host under the event id with the concrete type's name.
struct LiveOpsStageBasedProgress {
  /// The level pack version the levels were built from.
  std::string Version;
  std::vector<LiveOpsLevel> Levels;
  std::vector<LiveOpsSequenceReward> Rewards;

  virtual ~LiveOpsStageBasedProgress() = default;
  void Describe(base::Fields& fields);

  /// Takes the greater state and progress of each level that `other` has too. True when anything was taken.
  bool Merge(const LiveOpsStageBasedProgress* other);
  /// The highest stage + 1; 1 for no levels.
  std::int32_t GetStagesCount() const;
  std::int32_t GetIncompleteCount() const;
  std::int32_t GetIncompleteCount(std::int32_t stage) const;
  /// The first with that id, or null.
  LiveOpsLevel* GetLevel(std::string_view levelId);
  const LiveOpsLevel* GetLevel(std::string_view levelId) const;
  std::vector<LiveOpsLevel*> GetLevels(std::int32_t stage);
  const LiveOpsLevel* GetFirstIncompleteLevel() const;
  const LiveOpsLevel* GetLastCompleteLevel() const;
  /// The "level" of every reward of type "award", in order.
  std::vector<std::int32_t> GetLevelsWithAward() const;
  /// Complete levels get progress 1, all others 0: what travels when levels in progress do not.
  void ResetProgressForIncompleteLevels();
  std::int32_t GetCompleteCount() const;
};

struct MapProgress final : LiveOpsStageBasedProgress {
  static constexpr std::string_view kTypeName = "MapProgress";
};

struct LiveOpsPostcardLevelsProgress final : LiveOpsStageBasedProgress {
  static constexpr std::string_view kTypeName = "LiveOpsPostcardLevelsProgress";
};

}  // namespace tessaly::liveops
