#pragma once

namespace tessaly::daily_challenge {

/// Sent as "module_ver" with every event, and to the content service.
inline constexpr const char* kModuleVersion = "2.7.3";
/// The module's name in reports of survived failures.
inline constexpr const char* kModuleName = "dailychallenge";

}  // namespace tessaly::daily_challenge
