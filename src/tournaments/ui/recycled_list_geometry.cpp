#include "tournaments/ui/recycled_list_geometry.h"

#include <algorithm>
#include <cmath>

namespace tessaly::tournaments {

float RecycledListGeometry::ContentHeight() const {
  return std::max(itemHeight * static_cast<float>(count) + 8, 1.f);
}

float RecycledListGeometry::NormalizedPosForIndex(int index) const {
  const float scrollable = ContentHeight() - viewportHeight;
  // Nothing to scroll: dividing would give infinities or a flipped sign, and the top is where a short list belongs.
  if (scrollable <= 0) return 1;
  return std::clamp(1 - itemHeight * static_cast<float>(index) / scrollable, 0.f, 1.f);
}

int RecycledListGeometry::EntriesShiftToCenter() const {
  if (itemHeight <= 0) return 0;
  return static_cast<int>(std::floor(viewportHeight / (2 * itemHeight)));
}

float RecycledListGeometry::AnchoredOyPositionForIndex(int index) const {
  if (count <= 0) return 0;
  return -itemHeight * static_cast<float>(std::clamp(index, 0, count - 1));
}

float RecycledListGeometry::ParentAnchoredOyPositionForIndex(int index) const {
  float offset = std::max(itemHeight * static_cast<float>(index), 0.f);
  offset = std::min(offset, itemHeight * static_cast<float>(count) - viewportHeight);
  return -offset;
}

std::pair<int, int> RecycledListGeometry::VisibleRange(float y) const {
  if (count <= 0 || itemHeight <= 0 || viewportHeight <= 0) return {-1, -1};
  const int top = std::max(static_cast<int>(std::floor((y - Delta) / itemHeight)), 0);
  const int bottom =
      std::min(static_cast<int>(std::floor((std::max(0.f, y) + viewportHeight + Delta) / itemHeight)), count - 1);
  return {std::min(top, count - 1), bottom};
}

float EntryReplacement::Shift(int index, float itemHeight) const {
  if (!running) return 0;
  const float d = itemHeight - animated;
  if (to < from) return index >= to && index < from ? -d : 0;
  return index > from && index <= to ? d : 0;
}

float EntryReplacement::ContentPosition(float anchoredY, float itemHeight) const {
  if (!running) return anchoredY;
  return to < from ? anchoredY + (animated - itemHeight) : anchoredY + (itemHeight - animated);
}

}  // namespace tessaly::tournaments
