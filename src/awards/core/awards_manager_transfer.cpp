// Moving awards in and out of the collection as a whole.

#include <algorithm>

#include "awards/constants.h"
#include "awards/core/analytics.h"
#include "awards/core/awards_manager.h"
#include "awards/core/awards_migrator.h"
#include "awards/core/awards_sync.h"
#include "awards/core/collection_rules.h"
#include "awards/data/awards_serializer.h"
#include "core/data/data_provider.h"

namespace tessaly::awards {

// Collects only finished awards, each as its received time under its catalog id. Gives nullopt
// without a data manager or when serializing fails, but an empty record when nothing has been won.
std::optional<base::Bytes> AwardsManager::GetSyncData() const {
  if (!_dataManager) return std::nullopt;
  AwardsSyncData record;
  for (const auto& cup : _dataManager->Data().ChallengeModels) {
    // IsWon compares the values and ignores the state, so a fresh cup at 0 of 0 stays out.
    if (cup->IsWon()) record.ChallengeAwardsDict[cup->AwardId] = cup->ReceivedTimestamp;
  }
  for (const auto& medal : _dataManager->Data().EventModels) {
    if (medal->IsAccepted()) record.EventAwardsDict[medal->AwardId] = medal->ReceivedTimestamp;
  }
  try {
    return AwardsDataModelsSerializer::Serialize(record);
  } catch (const base::Error&) {
    Analytics::SendGameHandledException("GetSyncData", GameHandledException::serialize_error);
    return std::nullopt;
  }
}

// Takes in what GetSyncData wrote. It only adds or completes awards and never removes one. True
// also when there was nothing new.
bool AwardsManager::SetSyncData(base::ByteView bytes) {
  if (!_dataActualized || bytes.empty()) return false;
  const auto record = AwardsDataModelsSerializer::TryDeserialize<AwardsSyncData>(bytes);
  if (!record) {
    Analytics::SendGameHandledException("SetSyncData", GameHandledException::parse_error);
    return false;
  }

  AwardsDataModel& data = _dataManager->Data();
  AwardList toPost;
  for (const auto& [id, time] : record->ChallengeAwardsDict) {
    ClaimAwardInternal(data, {id, AwardType::Challenge, true, time, true});
    RestoreChallengeAward(data, id);
    // The lookup cannot come back null, because the claim has either appended this id or found it
    // in the list. A cup that was complete before but is still flagged gets posted again.
    if (const auto cup = FindAward(data.ChallengeModels, id); cup->IsSyncRequired) toPost.push_back(cup);
  }
  for (const auto& [id, time] : record->EventAwardsDict) {
    // A medal already in the collection yields null here and is not posted by this call.
    if (auto medal = ClaimAwardInternal(data, {id, AwardType::Event, true, time, true})) toPost.push_back(medal);
  }
  if (toPost.empty()) return true;
  _sync->Post(toPost);
  SaveChangedAwards();
  return true;
}

// Wraps each pair as an accepted legacy medal. The state matters, because the migrator passes over
// awards in any other state.
void AwardsManager::MigrateSyncEventAwardsData(const base::OrderedMap<std::string, std::int64_t>& timesById) {
  std::vector<AwardEvent> awards;
  for (const auto& [id, time] : timesById) {
    awards.push_back(
        {{.id = id, .award_type = AwardType::Event, .state = AwardState::Accepted, .received_timestamp = time}});
  }
  MigrateSyncEventAwardsData(std::move(awards));
}

void AwardsManager::MigrateSyncEventAwardsData(std::vector<AwardEvent> awards) {
  AwardsManagerData& legacy = _dataManager->LegacyData();
  const std::size_t countBefore = legacy.MedalsEvents.size();
  for (AwardEvent& award : awards) {
    // Each added medal is in the list before the next is tested, so this also drops repeats within
    // `awards`.
    if (award.id.empty() || std::ranges::count(legacy.MedalsEvents, award.id, &Award::id) > 0) continue;
    award.is_watched = true;
    award.is_migrated = false;
    legacy.MedalsEvents.push_back(std::move(award));
  }
  if (legacy.MedalsEvents.size() == countBefore) return;

  legacy.IsMigratedTo200 = false;
  // With this flag still set, ActualizeFor200 would return early for a collection at 2.0.0 or
  // later and never send the new ids.
  _dataManager->Data().IsDataMigratedToAwardsApi = false;
  _dataManager->Save();
  _dataManager->SaveLegacy();
  // While an earlier pass is incomplete, its request may be out with the old list of ids. The new
  // ones then wait for its event.
  if (_migrator->MigrationCompleted()) {
    _migrator->ActualizeFor200();
  } else {
    _migrator->OnMigrationCompleted.Subscribe(this, &AwardsManager::MigrateAgain);
  }
}

// Unsubscribes before the new pass, because that pass raises the same event on its own answer and
// would otherwise start yet another.
void AwardsManager::MigrateAgain(bool /*anyAwardMigrated*/) {
  _migrator->OnMigrationCompleted.Unsubscribe(this, &AwardsManager::MigrateAgain);
  _migrator->ActualizeFor200();
}

std::optional<std::vector<AwardEvent>> AwardsManager::GetLegacyAwards(core::IDataProvider* dataProvider) {
  if (!dataProvider) return std::nullopt;
  return dataProvider->GetValue<AwardsManagerData>(kDataKey).MedalsEvents;
}

// Reads the stored record and writes it back whole, so that its other fields survive the change of
// the medal list.
void AwardsManager::SetLegacyAwards(core::IDataProvider* dataProvider, std::vector<AwardEvent> awards) {
  if (!dataProvider) return;
  auto legacy = dataProvider->GetValue<AwardsManagerData>(kDataKey);
  legacy.MedalsEvents = std::move(awards);
  dataProvider->SetValue(kDataKey, std::move(legacy));
}

void AwardsManager::Clear() {
  _dataManager->Clear();
}

}  // namespace tessaly::awards
