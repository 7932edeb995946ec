#pragma once

#include "content/builder.h"

namespace tessaly::content {

/// The formats that only this game has: texts, levels, themes and pages.
ExtraSteps GameSteps();

}  // namespace tessaly::content
