#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "liveops/model/live_ops_rewards.h"

namespace tessaly::awards {
class AwardsManager;
}
namespace tessaly::core {
class IJsonProvider;
}
namespace tessaly::engine {
class Template;
}
namespace tessaly::presentation {
class LocalizationTextFiles;
}

namespace tessaly::liveops {

class ILiveOpsProgressCollection;
class LiveOpsEvent;
class LiveOpsResourceManager;
enum class LiveOpsEventState;
struct LiveOpsEventProgress;
struct LiveOpsSequence;
struct LiveOpsStageBasedProgress;

/// What an event asks of the controller that owns it.
class ILiveOpsEventOwner {
 public:
  virtual ~ILiveOpsEventOwner() = default;

  virtual void OnConditionsReached(LiveOpsEvent& event) = 0;
  virtual void InitializeEventBannerData(LiveOpsEvent& event) = 0;
  virtual void InitializeEventResourcesData(LiveOpsEvent& event) = 0;
  virtual void InitializeEventLocalizationData(LiveOpsEvent& event) = 0;
  virtual std::int32_t GetContentSegment() = 0;
  virtual bool ValidateLevelPack(std::string& error) = 0;
  /// Null without a host adapter.
  virtual std::optional<std::string> GetBannerType() = 0;
  virtual void OnSequenceUpdated(LiveOpsStageBasedProgress& progress, const LiveOpsSequence& sequence) = 0;
};

/// The services that every event of the module shares; filled once by the controller.
struct LiveOpsEventInitializationData {
  std::shared_ptr<ILiveOpsProgressCollection> ProgressCollection;
  LiveOpsResourceManager* ResourceManager = nullptr;
  std::function<void(LiveOpsEvent&, LiveOpsEventState)> StateChanged;
  std::function<void(LiveOpsEvent&, const LiveOpsEventProgress&)> ProgressChanged;
  std::function<void(std::int32_t eventId, const std::vector<LiveOpsRewardItem_v3>&)> ApplyReward;
  std::function<void(LiveOpsEvent&)> CanShowBanner;
  std::function<void(LiveOpsEvent&)> CanShowFullUi;
  ILiveOpsEventOwner* Controller = nullptr;
  std::shared_ptr<core::IJsonProvider> JsonProvider;
  /// Where medals are claimed and award pictures cached; none leaves them out.
  base::Ref<awards::AwardsManager> Awards;
};

}  // namespace tessaly::liveops
