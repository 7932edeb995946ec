#pragma once

#include "base/enum_names.h"

namespace tessaly::awards {

// The numbers of the first two are stored.
enum class AwardType { None, Challenge, Event };
TESSALY_ENUM_NAMES(AwardType, None, Challenge, Event)

enum class AwardState { None, Hidden, Locked, Wait, Accepted };
TESSALY_ENUM_NAMES(AwardState, None, Hidden, Locked, Wait, Accepted)

/// The names are the type words that the awards services send.
enum class AwardBackendType { liveops, tournaments, dc };
TESSALY_ENUM_NAMES(AwardBackendType, liveops, tournaments, dc)

enum class AwardsTabType { None, Challenges, Events };
TESSALY_ENUM_NAMES(AwardsTabType, None, Challenges, Events)

/// Which of an award's two pictures.
enum class AwardResourceType { Thumbnail, Fullscreen };

}  // namespace tessaly::awards
