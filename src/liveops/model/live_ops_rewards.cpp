/*
 * Names the fields of a granted reward, each one as optional.
 */
#include "liveops/model/live_ops_rewards.h"

namespace tessaly::liveops {

void LiveOpsRewardItem_v3::Describe(base::Fields& fields) {
  fields.Optional("Id", Id);
  fields.Optional("Type", Type);
  fields.Optional("Data", Data);
}

}  // namespace tessaly::liveops
