#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/fields.h"
#include "liveops/model/live_ops_conditions.h"
#include "liveops/model/live_ops_rewards.h"

namespace tessaly::liveops {

/// `Lost`, `Won` and `Missed` are final. "Not started yet" is a state of 19 or less.
enum class LiveOpsEventState { Idle = 0, Started = 20, Lost = 30, Won = 40, Missed = 50 };
TESSALY_ENUM_NAMES(LiveOpsEventState, Idle, Started, Lost, Won, Missed)

/// Throws `ArgumentOutOfRangeError` for a number outside the table.
void CheckEventState(LiveOpsEventState state);

struct LiveOpsProgressKeyValue {
  std::string Key;
  std::optional<std::string> Value;

  void Describe(base::Fields& fields);
};

/// The flag keys of `CustomValues`, spelled as stored.
namespace progress_keys {
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view Finished = "Finished";
inline constexpr std::string_view GeScreen = "GeScreen";
inline constexpr std::string_view HasDoneLevels = "HasDoneLevels";
inline constexpr std::string_view LastLevel = "LastLevel";
inline constexpr std::string_view StartEvent = "StartEvent";
inline constexpr std::string_view BannerShown = "BannerShowed";
inline constexpr std::string_view WasInitialized = "WasInitialized";
inline constexpr std::string_view SegmentChosen = "SegmentChosen";
}  // namespace progress_keys

/// One event's progress, stored by the host under the event id.
struct LiveOpsEventProgress {
  static constexpr std::string_view kTypeName = "LiveOpsEventProgress";

  std::string EventId;
  LiveOpsEventState State = LiveOpsEventState::Idle;
  /// How far the start conditions have come.
  LiveopsEventConditionsMeta Current;
  std::int32_t EventStage = 0;
  /// Live-ops long forms of local time.
  std::int64_t StartTimeLong = 0;
  std::int64_t FinishTimeLong = 0;
  std::int64_t ActualFinishTimeLong = 0;
  std::vector<LiveOpsProgressKeyValue> CustomValues;
  std::vector<LiveOpsProgressKeyValue> NotSyncableCustomValues;
  /// Granted but not yet shown.
  std::optional<std::vector<LiveOpsRewardItem_v3>> NotVisitedRewards;
  std::vector<std::string> CompletedOnBoardingSteps;
  std::int32_t Segment = 0;

  void Describe(base::Fields& fields);
  void Check(const base::RecordCheck& check) const;

  /// A new record of `eventId` in state `Idle`.
  static LiveOpsEventProgress GetStartProgress(std::int32_t eventId);

  /// False when the entry already held that value. An empty key throws `ArgumentError`.
  bool SetCustomValue(std::string_view key, std::optional<std::string> value = std::nullopt);
  bool GetCustomValue(std::string_view key, std::optional<std::string>& value) const;
  bool IsCustomValue(std::string_view key) const;
  bool SetNonSyncableCustomValue(std::string_view key, std::optional<std::string> value = std::nullopt);
  bool GetNonSyncableCustomValue(std::string_view key, std::optional<std::string>& value) const;

  /// Adds `step` once; false when it was there.
  bool CompleteOnBoardingStep(std::string_view step);

  /// Takes from a copy of another device: the greater state, times and stage, its segment, the keys it has that
  /// this one lacks, its longer onboarding list. True when anything changed.
  bool Merge(const LiveOpsEventProgress* syncProgress);
};

}  // namespace tessaly::liveops
