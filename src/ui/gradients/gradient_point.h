#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace tessaly::ui {

/// A colour at a place from 0, the gradient's start, to 1. Lists of them are expected in ascending order.
struct ZorGradientPoint {
  float Position = 0;
  engine::Color Color;

  void Describe(base::Fields& fields);
  /// -1, 0 or 1, by position.
  static int Compare(const ZorGradientPoint& a, const ZorGradientPoint& b);
};

struct ZorThemedGradientPoint {
  float Position = 0;
  std::string ColorKey;

  void Describe(base::Fields& fields);
};

using GradientPoints = std::vector<ZorGradientPoint>;
using ThemedGradientPoints = std::vector<ZorThemedGradientPoint>;

/// In the colours of the current theme; a key that misses is transparent black.
GradientPoints ResolveColors(const ThemedGradientPoints& points);

}  // namespace tessaly::ui
