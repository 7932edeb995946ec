/*
 * Applies the rules for adding awards and completing cups. A claim goes to the list of its type,
 * and a cup needs a second step that sets its values before it counts as accepted. Restoring is
 * that same step with fixed equal values.
 */
#include "awards/core/collection_rules.h"

#include "awards/data/award_time.h"
#include "core/utils/z_time.h"

namespace tessaly::awards {
namespace {

template <class Model>
std::shared_ptr<Model> Append(std::vector<std::shared_ptr<Model>>& awards, const ClaimAwardModel& claim,
                              AwardState state) {
  // Uniqueness holds within one list only, so a cup and a medal may share an id.
  if (FindAward(awards, claim.AwardId)) return nullptr;
  auto award = awards.emplace_back(std::make_shared<Model>());
  award->AwardId = claim.AwardId;
  award->Type = claim.AwardType;
  award->State = state;
  award->ReceivedTimestamp = claim.ReceivedTime;
  award->IsWatched = claim.IsWatched;
  award->IsSyncRequired = claim.IsSyncRequired;
  return award;
}

}  // namespace

AwardType GetAwardType(std::string_view remoteType) {
  return remoteType == base::EnumName(AwardBackendType::dc) ? AwardType::Challenge : AwardType::Event;
}

std::shared_ptr<AbstractAwardModel> ClaimAwardInternal(AwardsDataModel& data, const ClaimAwardModel& claim) {
  if (claim.AwardType == AwardType::Event) return Append(data.EventModels, claim, AwardState::Accepted);
  if (claim.AwardType == AwardType::Challenge) return Append(data.ChallengeModels, claim, AwardState::Locked);
  return nullptr;
}

bool SetChallengeAwardValuesInternal(AwardChallengeModel& award, int currentValue, int requiredValue,
                                     bool disableWatchedFlag) {
  // Taken before the values are overwritten. In a fresh cup both are 0, which is how first values
  // are recognized below.
  const bool hadEqualValues = award.CurrentValue == award.RequiredValue;
  // An accepted cup whose values differ passes this test and takes the new values, but keeps its
  // state and time.
  if (award.IsAccepted() && hadEqualValues) return false;
  if (currentValue == requiredValue && !award.IsAccepted()) {
    award.State = AwardState::Accepted;
    award.ReceivedTimestamp = ToUnixTime(core::ZTime::Now());
    award.IsSyncRequired = true;
    // A fresh cup set straight to 5 of 5 counts as watched; one that goes from 4 of 5 to 5 of 5 is
    // new to the player.
    award.IsWatched = disableWatchedFlag || hadEqualValues;
  }
  award.RequiredValue = requiredValue;
  award.CurrentValue = currentValue;
  return true;
}

bool RestoreChallengeAward(AwardsDataModel& data, std::uint32_t awardId) {
  const auto cup = FindAward(data.ChallengeModels, awardId);
  return cup && SetChallengeAwardValuesInternal(*cup, 1, 1, true);
}

}  // namespace tessaly::awards
