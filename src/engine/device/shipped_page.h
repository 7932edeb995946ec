#pragma once

#include <string_view>

namespace tessaly::engine::Device {

/// Shows an HTML file among the streaming assets in the system's browser. Any other name is refused with a warning.
void OpenShippedPage(std::string_view name);

}  // namespace tessaly::engine::Device
