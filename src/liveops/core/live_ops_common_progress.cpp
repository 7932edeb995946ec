/*
 * Keeps the one record of live-ops facts that outlast a single event, in memory and in the data
 * store. Initialize reads or creates that record and must run first, since the other instance
 * methods use it without a check. Some changes are saved at once, while others, such as
 * AddFinishedEvent, stay in memory until the next SaveCommonProgress, which writes the whole
 * record. For syncing, the record is copied out under the same key and a foreign copy is merged
 * in, adding to the local facts without removing any.
 */
#include "liveops/core/live_ops_common_progress.h"

#include <algorithm>

#include "base/errors.h"
#include "core/data/data_provider.h"
#include "liveops/core/live_ops_time.h"

namespace tessaly::liveops {
namespace {

// Callers cannot tell a missing record from an unreadable one: Initialize then creates a new
// record, and a merge treats the synced copy as absent.
std::optional<LiveOpsCommonProgress> Read(core::IDataProvider& store) {
  try {
    return store.GetKeptValue<std::optional<LiveOpsCommonProgress>>(
        LiveOpsSubControllerCommonProgress::kCommonProgressKey);
  } catch (const base::Error&) {
    // An unreadable record starts anew rather than stopping the module at every launch.
    return std::nullopt;
  }
}

}  // namespace

void LiveOpsFinishedEvent::Describe(base::Fields& fields) {
  fields.Written("Id", Id);
  fields.Written("FinishedTimeLong", FinishedTimeLong);
  fields.Written("State", State);
}

void LiveOpsFinishedEvent::Check(const base::RecordCheck& check) const {
  check.Require(LiveOpsTimeManager::IsLiveOpsLong(FinishedTimeLong), "FinishedTimeLong");
  check.Known(State, "State");
}

void LiveOpsCommonProgress::Describe(base::Fields& fields) {
  fields.Written("InstallDateLong", InstallDateLong);
  fields.Written("UpdateModuleDateLong", UpdateModuleDateLong);
  fields.Written("AppVersion", AppVersion);
  fields.Written("ModuleVersion", ModuleVersion);
  fields.Written("InstallModuleVersion", InstallModuleVersion);
  fields.Written("CurrentEventId", CurrentEventId);
  fields.Written("FinishedEvents", FinishedEvents);
  fields.Written("FinishedTutorials", FinishedTutorials);
  fields.Written("IsOldUser", IsOldUser);
  fields.Written("StartEventState", StartEventState);
}

void LiveOpsCommonProgress::Check(const base::RecordCheck& check) const {
  check.Require(LiveOpsTimeManager::IsLiveOpsLong(InstallDateLong), "InstallDateLong");
  check.Require(LiveOpsTimeManager::IsLiveOpsLong(UpdateModuleDateLong), "UpdateModuleDateLong");
  // -1 is the value of a new record, before any current event is set, so it has to pass.
  check.Require(CurrentEventId >= -1, "CurrentEventId");
  for (const LiveOpsEventType type : FinishedTutorials) check.Known(type, "FinishedTutorials");
  check.Known(StartEventState, "StartEventState");
}

void LiveOpsSubControllerCommonProgress::Initialize(std::shared_ptr<core::IDataProvider> dataProvider,
                                                    const std::string& appVersion, base::DateTime installDate,
                                                    std::function<void(const std::string&)> upgradeModule) {
  _dataProvider = std::move(dataProvider);
  _commonProgress = Read(*_dataProvider);
  const std::int64_t install = LiveOpsTimeManager::ToLiveOpsLong(installDate);
  if (!_commonProgress) {
    // A new record starts at the present module version, so the upgrade hook is not called for it,
    // now or at later launches of the same version.
    _commonProgress = LiveOpsCommonProgress{
        .InstallDateLong = install,
        .UpdateModuleDateLong = install,
        .AppVersion = appVersion,
        .ModuleVersion = std::string(LiveOpsCommonProgress::Version),
        .InstallModuleVersion = std::string(LiveOpsCommonProgress::Version),
    };
    SaveCommonProgress();
    return;
  }
  // The stored date only moves back: an earlier host date replaces it, a later one is ignored.
  // This also keeps an earlier date taken over from a synced copy.
  if (install < _commonProgress->InstallDateLong) {
    _commonProgress->InstallDateLong = install;
    SaveCommonProgress();
  }
  // Compared for equality, not order, so any other stored version takes the upgrade path, a higher
  // one included.
  if (_commonProgress->ModuleVersion == LiveOpsCommonProgress::Version) return;
  // A record without a version counts as the first one: the hook hears "1.0.0", and the record
  // then ends up at "3.0.5".
  if (_commonProgress->ModuleVersion.empty()) {
    _commonProgress->ModuleVersion = LiveOpsCommonProgress::FirstModuleVersion;
    _commonProgress->InstallModuleVersion = LiveOpsCommonProgress::FirstModuleVersion;
  }
  // The hook receives a reference to the field itself, so the field may change only after it
  // returns. Until the save below, the store still holds the old version, so an upgrade cut short
  // here runs again at the next launch.
  if (upgradeModule) upgradeModule(_commonProgress->ModuleVersion);
  _commonProgress->ModuleVersion = LiveOpsCommonProgress::Version;
  _commonProgress->UpdateModuleDateLong = LiveOpsTimeManager::ToLiveOpsLong(LiveOpsTimeManager::Now());
  SaveCommonProgress();
}

void LiveOpsSubControllerCommonProgress::SetCurrentEventId(std::int32_t id) {
  if (_commonProgress->CurrentEventId == id) return;
  _commonProgress->CurrentEventId = id;
  SaveCommonProgress();
}

void LiveOpsSubControllerCommonProgress::SaveCommonProgress() {
  _dataProvider->SetValue(kCommonProgressKey, *_commonProgress);
}

bool LiveOpsSubControllerCommonProgress::IsTutorialCompleted(LiveOpsEventType type) const {
  return std::ranges::find(_commonProgress->FinishedTutorials, type) != _commonProgress->FinishedTutorials.end();
}

// Saves even when the type is already listed, which also writes out changes that other setters
// left in memory.
void LiveOpsSubControllerCommonProgress::CompleteTutorial(LiveOpsEventType type) {
  if (!IsTutorialCompleted(type)) _commonProgress->FinishedTutorials.push_back(type);
  SaveCommonProgress();
}

// Any recorded state counts, so a missed event is finished too.
bool LiveOpsSubControllerCommonProgress::IsEventFinished(std::int32_t id) const {
  return std::ranges::find(_commonProgress->FinishedEvents, id, &LiveOpsFinishedEvent::Id) !=
         _commonProgress->FinishedEvents.end();
}

void LiveOpsSubControllerCommonProgress::AddFinishedEvent(std::int32_t id, LiveOpsEventState state,
                                                          std::int64_t finishTimeLong) {
  // The braces follow the field order of the struct, in which the time comes before the state,
  // unlike the parameters.
  _commonProgress->FinishedEvents.push_back({id, finishTimeLong, state});
}

std::vector<LiveOpsFinishedEvent> LiveOpsSubControllerCommonProgress::GetFinishedEvents(LiveOpsEventState state) const {
  // Idle serves as "no filter", so entries stored as Idle cannot be asked for on their own.
  if (state == LiveOpsEventState::Idle) return _commonProgress->FinishedEvents;
  std::vector<LiveOpsFinishedEvent> found;
  for (const auto& entry : _commonProgress->FinishedEvents) {
    if (entry.State == state) found.push_back(entry);
  }
  return found;
}

std::vector<std::int32_t> LiveOpsSubControllerCommonProgress::GetFinishedEventsIds() const {
  std::vector<std::int32_t> ids;
  for (const auto& entry : _commonProgress->FinishedEvents) ids.push_back(entry.Id);
  return ids;
}

// False both for an empty list and for one in which every entry is Missed.
bool LiveOpsSubControllerCommonProgress::HasNotMissedFinishedEvent() const {
  return std::ranges::any_of(_commonProgress->FinishedEvents,
                             [](const auto& entry) { return entry.State != LiveOpsEventState::Missed; });
}

void LiveOpsSubControllerCommonProgress::SetProgressForSync(core::IDataProvider& sync) const {
  sync.SetValue(kCommonProgressKey, *_commonProgress);
}

// Takes the earlier install date and the union of tutorials and finished events. Merging the same
// copy twice changes nothing the second time, and the record is saved only after a change.
bool LiveOpsSubControllerCommonProgress::MergeProgressFromSync(core::IDataProvider& sync, std::int32_t currentEventId,
                                                               std::int32_t& eventIdFromSync, bool& needFinishCurrent) {
  needFinishCurrent = false;
  const std::optional<LiveOpsCommonProgress> theirs = Read(sync);
  if (!theirs) {
    eventIdFromSync = -1;
    return false;
  }
  bool changed = false;
  if (theirs->InstallDateLong < _commonProgress->InstallDateLong) {
    _commonProgress->InstallDateLong = theirs->InstallDateLong;
    changed = true;
  }
  for (const LiveOpsEventType type : theirs->FinishedTutorials) {
    if (IsTutorialCompleted(type)) continue;
    _commonProgress->FinishedTutorials.push_back(type);
    changed = true;
  }
  for (const LiveOpsFinishedEvent& entry : theirs->FinishedEvents) {
    auto& mine = _commonProgress->FinishedEvents;
    const auto local = std::ranges::find(mine, entry.Id, &LiveOpsFinishedEvent::Id);
    if (local == mine.end()) {
      mine.push_back(entry);
      changed = true;
      // Raised only when the entry is new to this record; if the current event was already listed
      // as finished here, the flag stays false.
      if (entry.Id == currentEventId) needFinishCurrent = true;
    } else if (local->State != LiveOpsEventState::Won && entry.State == LiveOpsEventState::Won) {
      // A win on either side prevails: local Missed with synced Won becomes Won, while local Won
      // with synced Missed stays. Only the state is taken over; the local finish time remains.
      local->State = LiveOpsEventState::Won;
      changed = true;
    }
  }
  if (changed) SaveCommonProgress();
  // Only handed to the caller. The merge leaves this record's own CurrentEventId as it was.
  eventIdFromSync = theirs->CurrentEventId;
  return true;
}

// Has to run before Initialize on the same store: Initialize writes a record when it finds none,
// and an existing key makes this return false without storing anything. For the result, an id of 0
// counts as no current event, just like -1.
bool LiveOpsSubControllerCommonProgress::MigrateToZorLiveOps(core::IDataProvider& store,
                                                             const LiveOpsCommonProgress& previous) {
  if (store.HasKey(kCommonProgressKey)) return false;
  store.SetValue(kCommonProgressKey, previous);
  return previous.CurrentEventId > 0;
}

}  // namespace tessaly::liveops
