/*
 * Builds a claim through chained constructors: the first supplies the current time, the second
 * turns a date into Unix seconds, and the third stores the fields.
 */
#include "awards/core/claim_award_model.h"

#include "awards/data/award_time.h"
#include "core/utils/z_time.h"

namespace tessaly::awards {

// Four arguments can only mean the date overload, whose default leaves the award unwatched.
ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, awards::AwardType awardType, bool isSyncRequired)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, core::ZTime::Now()) {}

ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, awards::AwardType awardType, bool isSyncRequired,
                                 base::DateTime receivedTime, bool isWatched)
    : ClaimAwardModel(awardId, awardType, isSyncRequired, ToUnixTime(receivedTime), isWatched) {}

// Takes the seconds unchanged, as for times that the service sent.
ClaimAwardModel::ClaimAwardModel(std::uint32_t awardId, awards::AwardType awardType, bool isSyncRequired,
                                 std::uint64_t receivedTime, bool isWatched)
    : AwardId(awardId),
      AwardType(awardType),
      IsSyncRequired(isSyncRequired),
      ReceivedTime(receivedTime),
      IsWatched(isWatched) {}

}  // namespace tessaly::awards
