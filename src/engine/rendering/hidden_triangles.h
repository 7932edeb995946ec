#pragma once

#include "engine/rendering/drawing_plan.h"

namespace tessaly::engine {

/// Takes out of the plan the triangles that an opaque rectangle drawn after them covers wholly, as a full-screen
/// window covers the one beneath it, and the masks that nothing drawn uses any more. The picture stays the same to the
/// pixel: a plain rectangle without a texture, a mask or a grade, whose corners are all opaque, replaces whatever lies
/// under it. A software driver would otherwise fill those pixels once for each layer.
void DropHiddenTriangles(DrawingPlan& plan);

}  // namespace tessaly::engine
