#include "tournaments/ui/recycled_list_geometry.h"

#include <algorithm>
#include <cmath>

namespace tessaly::tournaments {

float EntryReplacement::Shift(int index, float itemHeight) const {
  if (!running) return 0;
  const float d = itemHeight - animated;
  if (to < from) return index >= to && index < from ? -d : 0;
  return index > from && index <= to ? d : 0;
}

float EntryReplacement::SpanShift(float itemHeight) const {
  if (!running) return 0;
  const float d = itemHeight - animated;
  return to < from ? -d : d;
}

std::pair<float, float> LiveRowsSpan(float position, float viewportHeight, const EntryReplacement& replacement,
                                     float itemHeight) {
  // Moved whole, the span would drop the rows at its other edge that do not slide, and they are in view: it reaches
  // out on the side that the rows slide in from instead.
  const float shifted = position + replacement.SpanShift(itemHeight);
  const float top = std::min(position, shifted);
  const float bottom = std::max(position, shifted);
  return {top - kLiveRowsDelta, std::max(0.0f, bottom) + viewportHeight + kLiveRowsDelta};
}

int RowsGeometry::EntriesShiftToCenter() const {
  if (!(itemHeight > 0) || !(viewportHeight > 0)) return 0;
  return static_cast<int>(std::floor(viewportHeight / (2 * itemHeight)));
}

float RowsGeometry::CenteredPosition(int index) const {
  const int top = std::min(index - EntriesShiftToCenter(), count - 1);
  // Whole rows from the very top, as if the rows began there: the room above the first row stays out of the sum, so
  // that the list moves by whole rows from the position it has at the top.
  if (top <= 0) return 0;
  return std::clamp(itemHeight * static_cast<float>(top), 0.0f, std::max(0.0f, scrollSize));
}

float RowsGeometry::CenteredRowMiddle(int index) const {
  if (count <= 0) return 0;
  const float rowStart = firstRowStart + itemHeight * static_cast<float>(std::clamp(index, 0, count - 1));
  return CenteredPosition(index) - rowStart - itemHeight / 2;
}

}  // namespace tessaly::tournaments
