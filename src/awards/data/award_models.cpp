#include "awards/data/award_models.h"

#include "awards/data/award_time.h"

namespace tessaly::awards {
namespace {

bool IsDate(std::uint64_t timestamp) {
  return timestamp <= ToUnixTime(base::DateTime::MaxValue());
}

}  // namespace

void AbstractAwardModel::Check(const storage::RecordCheck& check) const {
  check.Known(Type, "Type");
  check.Known(State, "State");
  check.Require(IsDate(ReceivedTimestamp), "ReceivedTimestamp");
}

void AwardChallengeModel::Check(const storage::RecordCheck& check) const {
  AbstractAwardModel::Check(check);
  // The progress bar shows the one as a part of the other.
  check.NotNegative(RequiredValue, "RequiredValue");
  check.NotNegative(CurrentValue, "CurrentValue");
}

void AwardsSyncData::Check(const storage::RecordCheck& check) const {
  for (const auto* awards : {&ChallengeAwardsDict, &EventAwardsDict}) {
    for (const auto& [id, timestamp] : *awards) check.Require(IsDate(timestamp), "ReceivedTimestamp");
  }
}

}  // namespace tessaly::awards
