#pragma once

#include "awards/data/award_models.h"
#include "awards/net/awards_backend_controller.h"

namespace tessaly::awards {

/// Reports awards to the user-awards service. Only those flagged `IsSyncRequired` go out; when there is none, nothing
/// is sent and `onSuccess` is never called.
class UserAwardsManager {
 public:
  explicit UserAwardsManager(std::shared_ptr<AwardsBackendController> backend) : _backend(std::move(backend)) {}

  void OnUserClaimedAwards(const AwardList& awards, ConfirmedAwardsCallback onSuccess) const {
    std::vector<UserClaimedAwardModel> batch;
    for (const auto& award : awards) {
      if (award->IsSyncRequired) batch.push_back({award->AwardId, award->ReceivedTimestamp});
    }
    if (!batch.empty()) _backend->PostUserClaimedAwards(std::move(batch), std::move(onSuccess));
  }

 private:
  std::shared_ptr<AwardsBackendController> _backend;
};

}  // namespace tessaly::awards
