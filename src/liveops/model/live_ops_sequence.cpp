/*
 * Names a segment's sequence resource, describes the sequence's fields and decides whether a
 * sequence can be played.
 */
#include "liveops/model/live_ops_sequence.h"

#include <algorithm>

#include "base/format.h"

namespace tessaly::liveops {

std::string SequenceResourceName(std::int32_t segment) {
  // Segment 0 gives "LiveOpsSequence", segment 2 gives "LiveOpsSequence_2".
  return segment < 1 ? std::string(kSequenceResourceName) : base::Format("{0}_{1}", kSequenceResourceName, segment);
}

void LiveOpsSequenceLevel::Describe(base::Fields& fields) {
  fields.Optional("S", S);
  fields.Optional("D", D);
  fields.Optional("Id", Id);
}

void LiveOpsSequenceReward::Describe(base::Fields& fields) {
  fields.Optional("type", type);
  fields.Optional("level", level);
  fields.Optional("value", value);
}

void LiveOpsSequence::Describe(base::Fields& fields) {
  fields.Optional("Levels", Levels);
  fields.Optional("Rewards", Rewards);
}

bool LiveOpsSequence::IsPlayable() const {
  if (Levels.empty() || Rewards.empty()) return false;
  // Signed, so that a negative stage is not converted to a huge unsigned number in the comparison.
  // Three levels allow stages 0 to 2; a stage of 3 fails the whole sequence.
  const auto count = static_cast<std::int64_t>(Levels.size());
  return std::ranges::all_of(Levels,
                             [count](const LiveOpsSequenceLevel& level) { return level.S >= 0 && level.S < count; });
}

}  // namespace tessaly::liveops
