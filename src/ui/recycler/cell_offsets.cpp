#include "ui/recycler/cell_offsets.h"

#include <algorithm>

namespace tessaly::ui {

CellOffsets::CellOffsets(const std::vector<float>& sizes, float spacing, float leadingPadding, float trailingPadding)
    : _sizes(sizes) {
  _starts.reserve(sizes.size());
  float at = leadingPadding;
  for (float& size : _sizes) {
    // A negative size would fold the list back over itself.
    size = std::max(0.0f, size);
    _starts.push_back(at);
    at += size + spacing;
  }
  _length = (_sizes.empty() ? at : at - spacing) + trailingPadding;
}

std::pair<int, int> CellOffsets::Overlapping(float from, float to) const {
  if (_starts.empty() || to < from) return {0, -1};
  // The last cell that starts at or before each end; the first of them may end before `from`, in the spacing.
  const auto lastStartingBy = [this](float position) {
    return static_cast<int>(std::ranges::upper_bound(_starts, position) - _starts.begin()) - 1;
  };
  int first = std::max(0, lastStartingBy(from));
  if (End(first) < from) ++first;
  return {first, lastStartingBy(to)};
}

}  // namespace tessaly::ui
