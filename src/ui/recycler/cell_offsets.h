#pragma once

#include <utility>
#include <vector>

namespace tessaly::ui {

/// Where each cell of a list lies along its axis, found by binary search, so that a long list costs no more to scroll
/// than a short one. The first cell begins after the leading padding, and cells are `spacing` apart.
class CellOffsets {
 public:
  CellOffsets() = default;
  CellOffsets(const std::vector<float>& sizes, float spacing, float leadingPadding, float trailingPadding);

  int Count() const { return static_cast<int>(_starts.size()); }
  /// The whole content, both paddings included.
  float Length() const { return _length; }
  float Start(int index) const { return _starts[index]; }
  float Size(int index) const { return _sizes[index]; }
  float End(int index) const { return _starts[index] + _sizes[index]; }

  /// The first and last cells that reach into [from, to]; first > last when none does.
  std::pair<int, int> Overlapping(float from, float to) const;

 private:
  std::vector<float> _starts;
  std::vector<float> _sizes;
  float _length = 0;
};

}  // namespace tessaly::ui
