#pragma once

#include <cstdint>

#include "awards/data/award_enums.h"
#include "base/date_time.h"

namespace tessaly::awards {

/// A feature's request to grant an award.
struct ClaimAwardModel {
  /// Received now.
  ClaimAwardModel(std::uint32_t awardId, awards::AwardType awardType, bool isSyncRequired);
  ClaimAwardModel(std::uint32_t awardId, awards::AwardType awardType, bool isSyncRequired, base::DateTime receivedTime,
                  bool isWatched = false);
  ClaimAwardModel(std::uint32_t awardId, awards::AwardType awardType, bool isSyncRequired, std::uint64_t receivedTime,
                  bool isWatched);

  std::uint32_t AwardId;
  awards::AwardType AwardType;
  /// The award is to be posted to the awards service.
  bool IsSyncRequired;
  std::uint64_t ReceivedTime;
  bool IsWatched;
};

/// The progress of one cup.
struct ChallengeAwardValueModel {
  std::uint32_t AwardId = 0;
  int CurrentValue = 0;
  int RequiredValue = 0;
};

}  // namespace tessaly::awards
