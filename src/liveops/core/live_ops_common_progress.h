#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "liveops/core/live_ops_sub_controller_base.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/model/live_ops_event_progress.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::liveops {

struct LiveOpsFinishedEvent {
  std::int32_t Id = 0;
  /// The event's finish time, as a live-ops long.
  std::int64_t FinishedTimeLong = 0;
  LiveOpsEventState State = LiveOpsEventState::Idle;

  void Describe(base::Fields& fields);
  void Check(const base::RecordCheck& check) const;
};

/// The facts that span events; stored under `LiveOpsSubControllerCommonProgress::kCommonProgressKey`.
struct LiveOpsCommonProgress {
  static constexpr std::string_view Version = "3.0.5";
  static constexpr std::string_view FirstModuleVersion = "1.0.0";

  std::int64_t InstallDateLong = 0;
  std::int64_t UpdateModuleDateLong = 0;
  std::string AppVersion;
  std::string ModuleVersion;
  std::string InstallModuleVersion;
  std::int32_t CurrentEventId = -1;
  std::vector<LiveOpsFinishedEvent> FinishedEvents;
  std::vector<LiveOpsEventType> FinishedTutorials;
  bool IsOldUser = false;
  LiveOpsEventState StartEventState = LiveOpsEventState::Idle;

  void Describe(base::Fields& fields);
  void Check(const base::RecordCheck& check) const;
};

/// Owns the common record: creates it, upgrades it when the module version changes, and merges a synced copy.
class LiveOpsSubControllerCommonProgress final : public LiveOpsSubControllerBase {
 public:
  static constexpr std::string_view kCommonProgressKey = "LiveOps.CommonProgress";

  using LiveOpsSubControllerBase::LiveOpsSubControllerBase;

  /// `installDate` is the host's. `upgradeModule` hears the previous module version, at most once.
  void Initialize(std::shared_ptr<core::IDataProvider> dataProvider, const std::string& appVersion,
                  base::DateTime installDate, std::function<void(const std::string&)> upgradeModule);
  bool IsInitialized() const { return _commonProgress.has_value(); }

  std::int32_t CurrentEventId() const { return _commonProgress->CurrentEventId; }
  /// Saves only a change.
  void SetCurrentEventId(std::int32_t id);
  bool IsOldUser() const { return _commonProgress->IsOldUser; }
  void SetIsOldUser(bool value) { _commonProgress->IsOldUser = value; }
  std::int64_t InstallDateLong() const { return _commonProgress->InstallDateLong; }
  LiveOpsEventState StartEventState() const { return _commonProgress->StartEventState; }
  void SetStartEventState(LiveOpsEventState state) { _commonProgress->StartEventState = state; }
  void SaveCommonProgress();

  bool IsTutorialCompleted(LiveOpsEventType type) const;
  void CompleteTutorial(LiveOpsEventType type);
  bool IsEventFinished(std::int32_t id) const;
  /// Without a check for duplicates and without saving.
  void AddFinishedEvent(std::int32_t id, LiveOpsEventState state, std::int64_t finishTimeLong);
  /// All of them for `Idle`.
  std::vector<LiveOpsFinishedEvent> GetFinishedEvents(LiveOpsEventState state) const;
  std::vector<std::int32_t> GetFinishedEventsIds() const;
  bool HasNotMissedFinishedEvent() const;

  void SetProgressForSync(core::IDataProvider& sync) const;
  /// False when the sync store has no record. `needFinishCurrent` when it lists `currentEventId` as finished.
  bool MergeProgressFromSync(core::IDataProvider& sync, std::int32_t currentEventId, std::int32_t& eventIdFromSync,
                             bool& needFinishCurrent);
  /// Stores `previous` when there is no record yet; true when it names a current event.
  static bool MigrateToZorLiveOps(core::IDataProvider& store, const LiveOpsCommonProgress& previous);

  const LiveOpsCommonProgress& Record() const { return *_commonProgress; }

 private:
  std::shared_ptr<core::IDataProvider> _dataProvider;
  std::optional<LiveOpsCommonProgress> _commonProgress;
};

}  // namespace tessaly::liveops
