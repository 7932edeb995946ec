#pragma once

#include "base/enum_names.h"

namespace tessaly::events {

/// The standard alerts of event screens.
enum class EventsAlertPopupType { SomethingWrong = 0, NoInternet = 1, NoDiskSpace = 2 };
TESSALY_ENUM_NAMES(EventsAlertPopupType, SomethingWrong, NoInternet, NoDiskSpace)

}  // namespace tessaly::events
