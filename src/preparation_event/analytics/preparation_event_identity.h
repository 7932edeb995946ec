#pragma once

#include <cstdint>
#include <string_view>

// Who the event type is, towards the framework, the backend and analytics.

namespace tessaly::preparation_event {

inline constexpr std::string_view kEventTypeName = "holiday";
inline constexpr std::uint32_t kEventTypeId = 101;
inline constexpr std::string_view kModuleVersion = "2.0.0";
/// Below the feature modules' save directory, and the type's module directory.
inline constexpr std::string_view kModuleDirectory = "com.zorvane.event.preparation";
inline constexpr std::string_view kEnabledKey = "events_preparation_enabled";

}  // namespace tessaly::preparation_event
