/*
 * Exchanges awards with the user-awards service in both directions. A routine waits for the user's
 * id and requests their awards. An answer is merged into the collection, while an unmodified one
 * goes straight on to posting. Confirmations of posted awards then clear their sync flags and
 * cause a save.
 */
#include "awards/core/awards_sync.h"

#include <set>

#include "awards/core/collection_rules.h"
#include "platform/app/app_controller.h"

namespace tessaly::awards {

using base::Guard;

// `backend` is copied for `_backend` and moved only into `_userAwardsManager`, which is declared
// later. Moving it first would leave `_backend` null.
AwardsSync::AwardsSync(std::shared_ptr<AwardsDataManager> dataManager, std::shared_ptr<AwardsBackendController> backend,
                       std::shared_ptr<platform::IZorAppController> appController)
    : _dataManager(std::move(dataManager)),
      _backend(backend),
      _appController(std::move(appController)),
      _userAwardsManager(std::move(backend)) {}

void AwardsSync::Start() {
  _routineHost->StartRoutine(SyncAwards());
}

engine::Routine AwardsSync::SyncAwards() {
  while (_appController->Zuid().empty()) co_await engine::RealSeconds(1);
  _backend->GetUserAwards(Guard(this, &AwardsSync::OnUserAwardsReceived), {},
                          Guard(this, &AwardsSync::OnAwardsNotModified));
}

void AwardsSync::OnUserAwardsReceived(const std::vector<UserAwardsResponseAwardModel>& remoteAwards) {
  // Taken first, so that what comes from the service now is not posted straight back.
  const AwardsById local = _dataManager->GetLocalAwardsAsDictionary();
  AwardsDataModel& data = _dataManager->Data();

  bool isChanged = false;
  std::set<std::uint32_t> seen;
  for (const UserAwardsResponseAwardModel& remote : remoteAwards) {
    // If the service sends an id twice, the first entry counts.
    if (!seen.insert(remote.id).second) continue;
    const AwardType type = GetAwardType(remote.type);
    if (!local.contains(remote.id)) {
      // Claimed as watched and without a sync flag, since the service already has it and the
      // player need not be told.
      isChanged |= ClaimAwardInternal(data, {remote.id, type, false, remote.obtained_at, true}) != nullptr;
    }
    // Runs for cups already held as well: one at 12 of 30 becomes accepted at 1 of 1, and a
    // complete one stays as it is.
    if (type == AwardType::Challenge) isChanged |= RestoreChallengeAward(data, remote.id);
  }
  if (isChanged) Restored.Raise();
  SyncLocalAwardsToRemote(local);
}

void AwardsSync::SyncLocalAwardsToRemote(const AwardsById& local) {
  AwardList awards;
  for (const auto& [id, award] : local) awards.push_back(award);
  Post(awards);
}

// `onConfirmed` runs after the flags have been cleared and saved, so it sees the updated
// collection.
void AwardsSync::Post(const AwardList& awards, base::Action onConfirmed) {
  _userAwardsManager.OnUserClaimedAwards(awards, Guard(this, [this, onConfirmed](const auto& confirmed) {
                                           OnSuccessPostUserClaimedAwards(confirmed);
                                           base::Invoke(onConfirmed);
                                         }));
}

void AwardsSync::OnSuccessPostUserClaimedAwards(const std::vector<UserClaimedAwardModel>& confirmed) {
  // Looked up anew, because the collection may have changed while the request was out.
  const AwardsById local = _dataManager->GetLocalAwardsAsDictionary();
  bool isAnyCleared = false;
  for (const UserClaimedAwardModel& item : confirmed) {
    // The exchange returns the old flag, so confirming an award that was not flagged causes no
    // save.
    if (local.contains(item.id)) isAnyCleared |= std::exchange(local.at(item.id)->IsSyncRequired, false);
  }
  if (isAnyCleared) _dataManager->Save();
}

}  // namespace tessaly::awards
