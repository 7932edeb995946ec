#include "tournaments/ui/recycled_list_geometry.h"

namespace tessaly::tournaments {

float EntryReplacement::Shift(int index, float itemHeight) const {
  if (!running) return 0;
  const float d = itemHeight - animated;
  if (to < from) return index >= to && index < from ? -d : 0;
  return index > from && index <= to ? d : 0;
}

}  // namespace tessaly::tournaments
