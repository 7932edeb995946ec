#pragma once

#include <memory>
#include <vector>

#include "events/framework/adapters/events_adapters.h"

namespace tessaly::events {

/// In-game rewards handed to the host, which grants them as it sees fit; the framework keeps nothing.
class SubControllerRewards {
 public:
  void Initialize(std::shared_ptr<IEventsAdapterRewards> adapter) { _adapter = std::move(adapter); }

  bool CanShowReward(EventsRewardType rewardType) { return _adapter && _adapter->CanShowReward(rewardType); }
  void ClaimReward(const EventsReward& reward) { ClaimReward(std::vector<EventsReward>{reward}); }
  void ClaimReward(const std::vector<EventsReward>& rewards) {
    if (_adapter) _adapter->ClaimRewards(rewards);
  }

 private:
  std::shared_ptr<IEventsAdapterRewards> _adapter;
};

/// The player's segment, as the host tells it.
class SubControllerClient {
 public:
  void Initialize(std::shared_ptr<IEventsAdapterLevels> adapterLevels) { _adapterLevels = std::move(adapterLevels); }

  int GetSegment() { return _adapterLevels ? _adapterLevels->GetSegment() : 0; }
  int GetSegmentationParameter(std::uint32_t eventTypeId) {
    return _adapterLevels ? _adapterLevels->GetSegmentationParameter(eventTypeId) : 0;
  }

 private:
  std::shared_ptr<IEventsAdapterLevels> _adapterLevels;
};

}  // namespace tessaly::events
