/*
 * Turns a reference resolution into the scale factor that the canvas asks for, and refits the
 * canvas on its node when the resolution is set.
 */
#include "engine/canvas/canvas_scaler.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"

namespace tessaly::engine {

void CanvasScaler::Describe(base::Fields& fields) {
  fields.Optional("referenceResolution", _referenceResolution);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  _referenceResolution = resolution;
  RefitCanvas();
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
  if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
  const Vec2 ratio = screenSize / _referenceResolution;
  // The smaller ratio keeps the whole reference visible. For 390 by 844 on a 1170 by 1688 screen
  // the ratios are 3 and 2, so the canvas becomes 585 by 844 units.
  return std::min(ratio.x, ratio.y);
}

void CanvasScaler::RefitCanvas() {
  if (const auto canvas = GetNode().GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace tessaly::engine
