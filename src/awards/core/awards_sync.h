#pragma once

#include "awards/data/awards_data_manager.h"
#include "awards/net/user_awards_manager.h"
#include "core/utils/helper_node.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::awards {

/// Hosts the module's routines, across scene loads.
class AwardsRoutineManager final : public engine::Component {};

/// Keeps the collection in step with the user-awards service. An award stays flagged until the service has confirmed
/// it, so whatever fails here is made up for in a later run.
class AwardsSync final : public base::Object {
 public:
  /// Awards from the service have changed the collection, which is not saved yet.
  base::Event<> Restored;

  AwardsSync(std::shared_ptr<AwardsDataManager> dataManager, std::shared_ptr<AwardsBackendController> backend,
             std::shared_ptr<platform::IZorAppController> appController);

  /// Once the user is known, takes over their awards from the service and then posts the flagged ones.
  void Start();
  /// Posts those of `awards` that are flagged. `onConfirmed` runs only if there are any and the service answers.
  void Post(const AwardList& awards, base::Action onConfirmed = {});

 private:
  engine::Routine SyncAwards();
  void OnUserAwardsReceived(const std::vector<UserAwardsResponseAwardModel>& remoteAwards);
  void OnAwardsNotModified() { SyncLocalAwardsToRemote(_dataManager->GetLocalAwardsAsDictionary()); }
  void SyncLocalAwardsToRemote(const AwardsById& local);
  void OnSuccessPostUserClaimedAwards(const std::vector<UserClaimedAwardModel>& confirmed);

  std::shared_ptr<AwardsDataManager> _dataManager;
  std::shared_ptr<AwardsBackendController> _backend;
  std::shared_ptr<platform::IZorAppController> _appController;
  UserAwardsManager _userAwardsManager;
  core::HelperNode<AwardsRoutineManager> _routineHost{"AwardsRoutineManager"};
};

}  // namespace tessaly::awards
