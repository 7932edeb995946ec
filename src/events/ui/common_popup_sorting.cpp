/*
 * Switches a canvas between its own and inherited sorting; a null canvas is skipped, and without
 * the override sortingIndex goes unused.
 */
#include "events/ui/common_popup_sorting.h"

#include "engine/canvas/canvas.h"

namespace tessaly::events {

void ApplySorting(const base::Ref<engine::Canvas>& canvas, bool isOverride, int sortingIndex) {
  if (!canvas) return;
  canvas->SetOverrideSorting(isOverride);
  if (isOverride) canvas->SetSortingOrder(sortingIndex);
}

}  // namespace tessaly::events
