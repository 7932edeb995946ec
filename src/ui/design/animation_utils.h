#pragma once

#include "engine/tween/curve.h"

namespace tessaly::ui {

namespace AnimationUtils {

/// The cubic Bézier ease from (0, 0) to (1, 1) with these control points.
inline engine::Curve CreateCurve(float x1, float y1, float x2, float y2) {
  return engine::Curve::Bezier(x1, y1, x2, y2);
}

}  // namespace AnimationUtils

namespace AnimationCurveHelper {

/// An ease whose two keys take their handles from a control point each, in the way that its mode selects. `Out` for the
/// first and `In` for the second give what `CreateCurve` gives.
engine::Curve Create(float x1, float y1, engine::WeightedMode weight1, float x2, float y2,
                     engine::WeightedMode weight2);

}  // namespace AnimationCurveHelper
}  // namespace tessaly::ui
