/*
 * Moves live-ops progress between the controller's own stores and the sync stores. Export writes
 * the common record first, then the current event's progress and its postcard or map record.
 * Merging also starts with the common record, because that step yields the id of the event to
 * merge and whether the local current event must end. The event's progress is then merged through
 * a live event object if one is found, or directly on the stored records otherwise.
 */
#include "liveops/core/live_ops_progress_sync.h"

#include <optional>
#include <string>

#include "liveops/core/live_ops_common_progress.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_events_prepare.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/stage_based_event.h"

namespace tessaly::liveops {

void LiveOpsProgressSync::GetSyncData(core::IDataProvider& syncDataProvider,
                                      ILiveOpsProgressCollection& syncProgressCollection) {
  LiveOpsSubControllerCommonProgress* common = _controller.CommonProgress();
  if (!common || !common->IsInitialized()) return;
  common->SetProgressForSync(syncDataProvider);
  const std::int32_t id = common->CurrentEventId();
  // The common record still goes out when no event is current; only the event records are skipped.
  if (id == -1) return;
  if (std::optional<LiveOpsEventProgress> progress = _controller.GetProgress(id)) {
    // The id is set on a local copy, so the controller's stored record isn't touched.
    progress->EventId = std::to_string(id);
    syncProgressCollection.SetProgress(id, *progress);
  }
  auto& collection = *_controller.ProgressCollection();
  // At most one level record is exported: the map record is looked up only when no postcard record
  // exists.
  if (const auto postcard = collection.GetProgress<LiveOpsPostcardLevelsProgress>(id)) {
    syncProgressCollection.SetProgress(id, *postcard);
  } else if (const auto map = collection.GetProgress<MapProgress>(id)) {
    syncProgressCollection.SetProgress(id, *map);
  }
}

template <class T>
bool LiveOpsProgressSync::SyncStageBasedProgressOf(ILiveOpsProgressCollection& sync, std::int32_t id) {
  std::optional<T> theirs = sync.GetProgress<T>(id);
  if (!theirs) return false;
  // Done before the branch below, so unfinished levels are reset whether the synced record is
  // merged or stored whole.
  if (!_controller.Settings()->SyncLevelsInProgress()) theirs->ResetProgressForIncompleteLevels();
  auto& collection = *_controller.ProgressCollection();
  if (std::optional<T> mine = collection.GetProgress<T>(id)) {
    // The local record is written back only when the merge returns true.
    if (mine->Merge(&*theirs)) collection.SetProgress(id, *mine);
  } else {
    collection.SetProgress(id, *theirs);
  }
  // True means that the sync store held a record of this type, even if merging changed nothing;
  // the caller then doesn't try the next type.
  return true;
}

bool LiveOpsProgressSync::SyncStageBasedProgress(ILiveOpsProgressCollection& sync, std::int32_t id) {
  return SyncStageBasedProgressOf<LiveOpsPostcardLevelsProgress>(sync, id) ||
         SyncStageBasedProgressOf<MapProgress>(sync, id);
}

void LiveOpsProgressSync::MergeSyncData(core::IDataProvider& syncDataProvider,
                                        ILiveOpsProgressCollection& syncProgressCollection) {
  LiveOpsSubControllerCommonProgress* common = _controller.CommonProgress();
  if (!common || !common->IsInitialized()) return;
  std::int32_t syncEventId = -1;
  bool needFinishCurrent = false;
  if (!common->MergeProgressFromSync(syncDataProvider, _controller.CurrentEventId(), syncEventId, needFinishCurrent)) {
    return;
  }
  // Comes before the id check, so the current event is cleared even when the sync brings no event
  // to merge.
  if (needFinishCurrent) common->SetCurrentEventId(-1);
  if (syncEventId < 1) return;
  const std::optional<LiveOpsEventProgress> theirs =
      syncProgressCollection.GetProgress<LiveOpsEventProgress>(syncEventId);
  if (!theirs) return;
  const bool levels = _controller.Settings()->SyncLevelsInProgress();
  const std::shared_ptr<LiveOpsEvent>& current = _controller.CurrentEventShared();
  // The current event is preferred when its id matches, so the merge reaches the object in use and
  // not just its stored record.
  std::shared_ptr<LiveOpsEvent> event =
      current && current->Id() == syncEventId ? current : _controller.EventsPrepare()->GetSelectableById(syncEventId);
  // A live event takes the whole merge on itself, level records included, so the direct path below
  // must not run as well.
  if (event) {
    if (event->IsNeedToMerge(&*theirs)) event->Merge(syncProgressCollection, &*theirs, levels);
    return;
  }
  if (std::optional<LiveOpsEventProgress> mine = _controller.GetProgress(syncEventId)) {
    // An idle local record accepts any segment; otherwise the segments must match. A started local
    // record in segment 2 against a synced one in segment 3 is left alone, and so are its levels.
    const bool needsMerge = mine->State == LiveOpsEventState::Idle || mine->Segment == theirs->Segment;
    if (!needsMerge) return;
    if (!mine->Merge(&*theirs)) {
      // Level records are stored apart from the event's progress, so they can still need merging
      // when the progress itself doesn't change.
      SyncStageBasedProgress(syncProgressCollection, syncEventId);
      return;
    }
    _controller.ProgressCollection()->SetProgress(syncEventId, *mine);
  } else {
    _controller.ProgressCollection()->SetProgress(syncEventId, *theirs);
  }
  SyncStageBasedProgress(syncProgressCollection, syncEventId);
}

void LiveOpsProgressSync::MigrateToZorLiveOps(core::IDataProvider& dataProvider,
                                              ILiveOpsProgressCollection& progressCollection,
                                              const LiveOpsCommonProgress& previousProgress,
                                              const LiveOpsEventProgress* currentEventProgress,
                                              const LiveOpsPostcardLevelsProgress* currentPostcardProgress,
                                              const MapProgress* currentMapProgress) {
  // The event records are imported only if the common record was, so an import that is turned down
  // writes none of them.
  if (!LiveOpsSubControllerCommonProgress::MigrateToZorLiveOps(dataProvider, previousProgress)) return;
  const std::int32_t id = previousProgress.CurrentEventId;
  if (currentEventProgress) progressCollection.SetProgress(id, *currentEventProgress);
  if (currentPostcardProgress) progressCollection.SetProgress(id, *currentPostcardProgress);
  if (currentMapProgress) progressCollection.SetProgress(id, *currentMapProgress);
}

}  // namespace tessaly::liveops
