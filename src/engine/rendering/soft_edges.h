#pragma once

#include "engine/drawing/mesh.h"

namespace tessaly::engine {

/// Makes a rectangular mesh fade out over one pixel at its outline, which would show steps when it is turned. The
/// renderer has no multisampling to hide them: in software that would cost more than all the rest. `pixel` is the size
/// of one in the mesh's units.
void SoftenEdges(Mesh& mesh, Vec2 pixel);

}  // namespace tessaly::engine
