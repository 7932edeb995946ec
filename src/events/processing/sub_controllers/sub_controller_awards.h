#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "events/framework/records/master_config.h"

namespace tessaly::awards {
class AwardsManager;
}
namespace tessaly::engine {
class Sprite;
}

namespace tessaly::events {

/// (success, sprite): the award's thumbnail, or nothing. The sprite goes back through `ReleaseSprite`.
using AwardSpriteRequestCallbackDelegate = std::function<void(bool, base::Ref<engine::Sprite>)>;

/// Event types' access to award pictures and claims, through the host's awards manager.
class SubControllerAwards {
 public:
  void Initialize(std::shared_ptr<awards::AwardsManager> awardsManager) { _awardsManager = std::move(awardsManager); }

  void CacheAward(std::uint32_t awardId);
  void CacheAwards(const std::vector<std::uint32_t>& awardIds);
  void CacheAwards(const std::vector<MasterConfigEventAwardPtr>& awards);
  /// As an award of type `Event`, stamped with the present time; an award already owned is ignored.
  void ClaimAward(std::uint32_t awardId, bool isSyncRequired);
  void GetAwardSprite(std::uint32_t awardId, AwardSpriteRequestCallbackDelegate callback);
  void ReleaseSprite(const base::Ref<engine::Sprite>& sprite);

 private:
  std::shared_ptr<awards::AwardsManager> _awardsManager;
};

}  // namespace tessaly::events
