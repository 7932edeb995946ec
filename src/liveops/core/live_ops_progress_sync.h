#pragma once

#include <cstdint>

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::liveops {

class ILiveOpsProgressCollection;
class LiveOpsController;
struct LiveOpsCommonProgress;
struct LiveOpsEventProgress;
struct LiveOpsPostcardLevelsProgress;
struct MapProgress;

/// The controller's side of synchronising saves between devices, for a host that does: the common record and the
/// current event's records go out to the sync stores and come back merged.
class LiveOpsProgressSync {
 public:
  explicit LiveOpsProgressSync(LiveOpsController& controller) : _controller(controller) {}

  /// Copies the common record and the current event's records into the sync stores.
  void GetSyncData(core::IDataProvider& syncDataProvider, ILiveOpsProgressCollection& syncProgressCollection);
  /// Merges them back: finished events, tutorials, and the synced event's progress.
  void MergeSyncData(core::IDataProvider& syncDataProvider, ILiveOpsProgressCollection& syncProgressCollection);
  /// Imports the records of an older save layout, unless a common record exists.
  void MigrateToZorLiveOps(core::IDataProvider& dataProvider, ILiveOpsProgressCollection& progressCollection,
                           const LiveOpsCommonProgress& previousProgress,
                           const LiveOpsEventProgress* currentEventProgress,
                           const LiveOpsPostcardLevelsProgress* currentPostcardProgress,
                           const MapProgress* currentMapProgress);

 private:
  /// The postcard record of `id` first, the map record otherwise; false when the sync store has neither.
  bool SyncStageBasedProgress(ILiveOpsProgressCollection& sync, std::int32_t id);
  template <class T>
  bool SyncStageBasedProgressOf(ILiveOpsProgressCollection& sync, std::int32_t id);

  LiveOpsController& _controller;
};

}  // namespace tessaly::liveops
