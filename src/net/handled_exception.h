#pragma once

#include <string_view>

#include "platform/analytics/analytics_value.h"

namespace tessaly::net {

/// Sends "game_handled_exception" in the form that both content clients use: the version follows the module, and the
/// message goes only with an object.
void SendHandledException(std::string_view module, std::string_view version, std::string_view source,
                          std::string_view reason, platform::OptionalText obj, std::string_view message);

}  // namespace tessaly::net
