#include "awards/data/award_models.h"

namespace tessaly::awards {

// A time that gives no date is read as the start of 1970 (award_time.h), and one from before 1970 is stored wrapped
// around, so it is no damage.
void AbstractAwardModel::Check(const base::RecordCheck& check) const {
  check.Known(Type, "Type");
  check.Known(State, "State");
}

void AwardChallengeModel::Check(const base::RecordCheck& check) const {
  AbstractAwardModel::Check(check);
  // The progress bar shows the one as a part of the other.
  check.NotNegative(RequiredValue, "RequiredValue");
  check.NotNegative(CurrentValue, "CurrentValue");
}

}  // namespace tessaly::awards
