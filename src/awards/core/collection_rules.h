#pragma once

#include "awards/core/claim_award_model.h"
#include "awards/data/award_models.h"

// How the collection changes in memory. Saving, announcing and posting are the caller's.

namespace tessaly::awards {

/// "dc" is a cup, and any other word an event award.
AwardType GetAwardType(std::string_view remoteType);

/// Appends the award and returns it: a medal accepted, a cup locked at 0 of 0. Null when its list already has the id,
/// and for the type `None`.
std::shared_ptr<AbstractAwardModel> ClaimAwardInternal(AwardsDataModel& data, const ClaimAwardModel& claim);

/// Stores a cup's progress, and accepts the cup when the values meet. It is then new to the player, unless
/// `disableWatchedFlag` is set or these are its first values. False, without a change, for a cup already complete.
bool SetChallengeAwardValuesInternal(AwardChallengeModel& award, int currentValue, int requiredValue,
                                     bool disableWatchedFlag);

/// Completes a cup that was won elsewhere. Its days are not known, so it becomes 1 of 1. Whether anything changed.
bool RestoreChallengeAward(AwardsDataModel& data, std::uint32_t awardId);

}  // namespace tessaly::awards
