#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace tessaly::desktop {

/// A copy of the template "desktop/NAME" as a root that outlasts scenes, with one canvas unit to a point and
/// its child "safe" kept to the safe area. Where no
/// content is mounted it is an empty node of that name, so that the plug-ins behave the same without it.
engine::Node& CreateScreen(std::string_view name);

}  // namespace tessaly::desktop
