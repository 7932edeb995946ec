/*
 * Builds an ease from two keys, at (0, 0) and (1, 1), turning each control point into the numbers
 * its weighted mode needs.
 */
#include "ui/design/animation_utils.h"

namespace tessaly::ui {
namespace {

using engine::WeightedMode;

engine::CurveKey KeyAt(float time, float x, float y, WeightedMode mode) {
  switch (mode) {
    case WeightedMode::In:
      // For the point (0.58, 1) this gives 0 / 0.42 = 0 and 0.42; x must not be 1 here.
      return {time, time, (1 - y) / (1 - x), 0, 1 - x, 0, mode};
    case WeightedMode::Out:
      return {time, time, 0, y / x, 0, x, mode};
    case WeightedMode::Both:
      return {time, time, x, y, y - x, y - x, mode};
    case WeightedMode::None:
      break;
  }
  return {time, time};
}

}  // namespace

engine::Curve AnimationCurveHelper::Create(float x1, float y1, WeightedMode weight1, float x2, float y2,
                                           WeightedMode weight2) {
  return engine::Curve({KeyAt(0, x1, y1, weight1), KeyAt(1, x2, y2, weight2)});
}

}  // namespace tessaly::ui
