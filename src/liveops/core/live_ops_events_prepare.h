#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "liveops/core/live_ops_sub_controller_base.h"
#include "liveops/model/live_ops_event.h"

namespace tessaly::liveops {

class LiveOpsResourceManager;
class LiveOpsSubControllerCommonProgress;

/// Turns each config into the selectable events and chooses the current one: validity, the finished list, the time
/// window, the start-event rules and the strongest reached start condition.
class LiveOpsSubControllerEventsPrepare final : public LiveOpsSubControllerBase {
 public:
  /// A user this long after install counts as old.
  static constexpr std::int64_t OldUserTime = 1209600;

  using SetCurrentEvent = std::function<void(std::shared_ptr<LiveOpsEvent>)>;
  using GetEventProgress = std::function<std::optional<LiveOpsEventProgress>(std::int32_t id)>;

  using LiveOpsSubControllerBase::LiveOpsSubControllerBase;

  /// `data`, `commonProgress` and `resourceManager` must outlive it.
  void Initialize(SetCurrentEvent setCurrentEvent, GetEventProgress getEventProgress,
                  const LiveOpsEventInitializationData& data, LiveOpsSubControllerCommonProgress& commonProgress,
                  LiveOpsResourceManager* resourceManager);

  void WorkWithConfig(const LiveOpsConfig& config, bool isChanged);
  void TryToSelectEvent();
  std::shared_ptr<LiveOpsEvent> GetSelectableById(std::int32_t id) const;
  void RemoveSelectableById(std::int32_t id);
  const std::vector<std::shared_ptr<LiveOpsEvent>>& Selectables() const { return _selectableEvents; }

  /// Whether the window of the event is open now; one that has run out is recorded as finished on the way.
  bool IsEventSelectableByTime(const LiveOpsEventConfig& entry, std::optional<LiveOpsEventProgress>& progress);
  bool IsPossibleLaunchStartEvent(const LiveOpsEventConfig* entry, LiveOpsEventProgress& progress);
  std::shared_ptr<LiveOpsEvent> GetPriorityEvent();

 private:
  /// The configs whose packs are to be downloaded, the current event's first.
  std::vector<const LiveOpsEventConfig*> UpdateSelectables(const LiveOpsConfig& config, bool& useCached);
  bool TryAddCurrentAsSelectable(const LiveOpsConfig& config, std::vector<const LiveOpsEventConfig*>& downloads);
  bool TryAddCachedAsSelectable(std::int32_t id, const LiveOpsConfig& config,
                                std::vector<const LiveOpsEventConfig*>& downloads);
  void TryAddSelectable(const LiveOpsEventConfig& entry, std::vector<const LiveOpsEventConfig*>& downloads);
  void SelectCachedEvent();
  /// False, with the validation error sent, for an entry that is not valid.
  bool CheckValid(LiveOpsEventConfig& entry) const;
  void RecordRunOut(const LiveOpsEventConfig& entry, std::optional<LiveOpsEventProgress>& progress, bool bannerShown);

  std::vector<std::shared_ptr<LiveOpsEvent>> _selectableEvents;
  SetCurrentEvent _setCurrentEvent;
  GetEventProgress _getEventProgress;
  const LiveOpsEventInitializationData* _eventInitializationData = nullptr;
  LiveOpsSubControllerCommonProgress* _commonProgress = nullptr;
  LiveOpsResourceManager* _resourceManager = nullptr;
  /// The configs of the selectables live here, as copies of the entries of the config they came from.
  bool _isSelectablesPrepared = false;
  bool _isUpdatingSelectableList = false;
};

}  // namespace tessaly::liveops
