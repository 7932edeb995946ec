#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "awards/data/award_enums.h"

// What versions of the module before 2.0.0 kept, as one JSON entry of the key/value store.

namespace tessaly::base {
class Fields;
}

namespace tessaly::awards {

enum class AwardFrameType { None, Bronze, Silver, Gold, Wooden };
TESSALY_ENUM_NAMES(AwardFrameType, None, Bronze, Silver, Gold, Wooden)
enum class AwardEventState { None, ComingSoon, Now, Collected };
TESSALY_ENUM_NAMES(AwardEventState, None, ComingSoon, Now, Collected)
enum class AwardEventType { None, LiveOps, Tournaments, Stickerbooks };
TESSALY_ENUM_NAMES(AwardEventType, None, LiveOps, Tournaments, Stickerbooks)

struct Award {
  /// For a cup, since 1.6.0, its month and year as MMYY.
  std::string id;
  AwardType award_type = AwardType::None;
  AwardState state = AwardState::None;
  /// Its decimal digits are YYYYMMDDhhmmss.
  std::int64_t received_timestamp = 0;
  bool is_watched = false;
  /// The catalog's id; 0 until the server has named it.
  std::uint32_t award_id = 0;
  /// It has been copied into the collection.
  bool is_migrated = false;

  void Describe(base::Fields& fields);
};

struct AwardChallenge : Award {
  int RequiredValue = 0;
  int CurrentValue = 0;
  int Month = 0;
  int Year = 0;

  void Describe(base::Fields& fields);
};

struct AwardEvent : Award {
  bool IsPostcard = false;
  std::int64_t StartDateLong = 0;
  std::int64_t EndDateLong = 0;
  int EventId = 0;
  AwardFrameType FrameType = AwardFrameType::None;
  AwardEventState EventState = AwardEventState::None;
  AwardEventType EventType = AwardEventType::None;

  void Describe(base::Fields& fields);
};

struct AwardsManagerData {
  std::string VersionStr;
  std::vector<AwardChallenge> MedalsChallenges;
  std::vector<AwardEvent> MedalsEvents;
  int Options = 0;
  bool IsChallengesMigrated = false;
  bool IsEventsMigrated = false;
  int TotalUnwatched = 0;
  /// The fields above, without the awards, have been copied into a collection.
  bool IsMigratedTo200 = false;

  void Describe(base::Fields& fields);
};

}  // namespace tessaly::awards
