#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "awards/data/award_enums.h"
#include "base/ordered_map.h"
#include "storage/serializer/schema.h"

// The stored records. Their containers are described in storage/serializer/FORMAT.md; times are those of award_time.h.

namespace tessaly::awards {

/// What every award of the collection has. Awards are shared, and compared by identity.
struct AbstractAwardModel {
  /// The key of the catalog.
  std::uint32_t AwardId = 0;
  AwardType Type = AwardType::None;
  AwardState State = AwardState::None;
  std::uint64_t ReceivedTimestamp = 0;
  /// The player has seen it in the awards window.
  bool IsWatched = false;
  /// The user-awards service has yet to confirm it.
  bool IsSyncRequired = false;

  bool IsAccepted() const { return State == AwardState::Accepted; }
  bool IsUnwatched() const { return IsAccepted() && !IsWatched; }

  void Check(const base::RecordCheck& check) const;

 protected:
  template <std::uint8_t ClassId, class... OwnFields>
  using AwardSchema = storage::RecordSchema<
      storage::ZorSerializerClassAttribute<ClassId>, storage::Field<1, &AbstractAwardModel::AwardId>,
      storage::Field<2, &AbstractAwardModel::Type>, storage::Field<3, &AbstractAwardModel::State>,
      storage::Field<4, &AbstractAwardModel::ReceivedTimestamp>, storage::Field<5, &AbstractAwardModel::IsWatched>,
      storage::Field<6, &AbstractAwardModel::IsSyncRequired>, OwnFields...>;
};

/// A month's cup. It starts locked, and is accepted when its two values meet.
struct AwardChallengeModel final : AbstractAwardModel {
  int RequiredValue = 0;
  int CurrentValue = 0;

  bool IsWon() const { return RequiredValue > 0 && CurrentValue == RequiredValue; }

  void Check(const base::RecordCheck& check) const;

  using Schema = AwardSchema<20, storage::Field<7, &AwardChallengeModel::RequiredValue>,
                             storage::Field<8, &AwardChallengeModel::CurrentValue>>;
};

/// The medal of a tournament or another event; accepted from the start.
struct AwardEventModel final : AbstractAwardModel {
  using Schema = AwardSchema<21>;
};

using AwardList = std::vector<std::shared_ptr<AbstractAwardModel>>;
using ChallengeAwardList = std::vector<std::shared_ptr<AwardChallengeModel>>;
using EventAwardList = std::vector<std::shared_ptr<AwardEventModel>>;

/// The player's collection.
struct AwardsDataModel {
  std::string VersionStr;
  /// `ActiveOptions` bits.
  int OptionsField = 0;
  bool IsChallengesMigrated = false;
  bool IsEventsMigrated = false;
  bool IsDataMigratedFromLegacy = false;
  bool IsDataMigratedToAwardsApi = false;
  /// The total as last computed. It only decides whether a change is announced.
  int TotalUnwatched = 0;
  /// Both in the order of adding.
  ChallengeAwardList ChallengeModels;
  EventAwardList EventModels;

  using Schema = storage::RecordSchema<
      storage::ZorSerializerContainerAttribute<10, 1>, storage::Field<1, &AwardsDataModel::VersionStr>,
      storage::Field<2, &AwardsDataModel::OptionsField>, storage::Field<3, &AwardsDataModel::IsChallengesMigrated>,
      storage::Field<4, &AwardsDataModel::IsEventsMigrated>,
      storage::Field<5, &AwardsDataModel::IsDataMigratedFromLegacy>,
      storage::Field<6, &AwardsDataModel::IsDataMigratedToAwardsApi>,
      storage::Field<7, &AwardsDataModel::TotalUnwatched>, storage::Field<8, &AwardsDataModel::ChallengeModels>,
      storage::Field<9, &AwardsDataModel::EventModels>>;
};

/// The finished awards, for a host that keeps the collection elsewhere: received times by award id.
struct AwardsSyncData {
  base::OrderedMap<std::uint32_t, std::uint64_t> ChallengeAwardsDict;
  base::OrderedMap<std::uint32_t, std::uint64_t> EventAwardsDict;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<11, 2>,
                                       storage::Field<1, &AwardsSyncData::ChallengeAwardsDict>,
                                       storage::Field<2, &AwardsSyncData::EventAwardsDict>>;
};

using AwardChallengeModelGeneratedClass = storage::GeneratedClassV1<AwardChallengeModel>;
using AwardEventModelGeneratedClass = storage::GeneratedClassV1<AwardEventModel>;
using AwardsDataModelGeneratedContainer = storage::GeneratedContainerV1<AwardsDataModel>;
using AwardsSyncDataGeneratedContainer = storage::GeneratedContainerV1<AwardsSyncData>;

/// The first award of `awards` with that id, or null.
template <class Model>
std::shared_ptr<Model> FindAward(const std::vector<std::shared_ptr<Model>>& awards, std::uint32_t awardId) {
  for (const auto& award : awards) {
    if (award->AwardId == awardId) return award;
  }
  return nullptr;
}

}  // namespace tessaly::awards
