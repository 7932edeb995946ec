#pragma once

#include "base/ref.h"

namespace tessaly::engine {
class Canvas;
}

namespace tessaly::events {

/// With `isOverride` the popup's canvas draws at its own sorting order; otherwise it takes the inherited one.
void ApplySorting(const base::Ref<engine::Canvas>& canvas, bool isOverride, int sortingIndex);

}  // namespace tessaly::events
