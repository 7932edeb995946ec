#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/ref.h"
#include "events/processing/public_api/event_play_records.h"
#include "events/processing/sub_controllers/events_reward.h"

namespace tessaly::ui {
class IWindowsManager;
}

// The five adapters through which the framework reaches the host. The host implements them and hands them over in
// `EventsControllerInitializationManagers`.

namespace tessaly::events {

class IEventsAdapterUi {
 public:
  virtual ~IEventsAdapterUi() = default;

  virtual base::Ref<ui::IWindowsManager> GetWindowsManager() = 0;
  virtual void OpenStartScreen() = 0;
  virtual void ReturnToWinScreen() = 0;
};

class IEventsAdapterLevels {
 public:
  virtual ~IEventsAdapterLevels() = default;

  /// Raised with the new count.
  base::Event<std::uint32_t> CompletedLevelsCountChanged;

  virtual std::uint32_t CompletedLevelsCount() const = 0;
  virtual int GetSegment() = 0;
  virtual int GetSegmentationParameter(std::uint32_t eventTypeId) = 0;
  virtual void RequestLevelStart(EventPlayRequestPtr request) = 0;
};

class IEventsAdapterTutorial {
 public:
  virtual ~IEventsAdapterTutorial() = default;

  base::Event<> TutorialCompleted;

  virtual bool IsTutorialCompleted() const = 0;
};

class IEventsAdapterBannerType {
 public:
  virtual ~IEventsAdapterBannerType() = default;

  /// Sent to the backend when not empty.
  virtual std::string GetBannerType() = 0;
};

class IEventsAdapterRewards {
 public:
  virtual ~IEventsAdapterRewards() = default;

  virtual bool CanShowReward(EventsRewardType rewardType) = 0;
  virtual void ClaimRewards(const std::vector<EventsReward>& rewards) = 0;
};

}  // namespace tessaly::events
