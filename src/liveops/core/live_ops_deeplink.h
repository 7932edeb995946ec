#pragma once

#include "base/enum_names.h"

namespace tessaly::liveops {

/// Which events a link with "eventtype" may open.
enum class LiveOpsDeeplinkType { any = 0, themed = 1, universal = 2 };
TESSALY_ENUM_NAMES(LiveOpsDeeplinkType, any, themed, universal)

}  // namespace tessaly::liveops
