#pragma once

#include "engine/drawing/mesh.h"

namespace tessaly::engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
TESSALY_ENUM_NAMES(FillMethod, None, Horizontal, Vertical, Radial)

enum class FillOrigin { Bottom, Right, Top, Left };
TESSALY_ENUM_NAMES(FillOrigin, Bottom, Right, Top, Left)

/// How much of an image is shown. A horizontal fill grows from the left and a vertical one from the bottom, unless the
/// origin is the opposite side; a radial one sweeps around the centre from its origin.
struct ImageFill {
  FillMethod method = FillMethod::None;
  FillOrigin origin = FillOrigin::Bottom;
  bool isClockwise = true;
  float amount = 1;

  /// Cuts `mesh`, which covers `rect`, down to the filled share. Slanted cuts fade out over `feather` units.
  void Apply(Mesh& mesh, const Rect& rect, float feather) const;

  bool operator==(const ImageFill&) const = default;
};

}  // namespace tessaly::engine
