#pragma once

#include "engine/drawing/graphic.h"

namespace tessaly::engine {

/// Takes the pointer over its rectangle and draws nothing.
class InputBlocker : public Graphic {
 public:
  InputBlocker() { SetRaycastTarget(true); }

 private:
  void BuildMesh(Mesh& /*mesh*/, float /*pixelsPerUnit*/) override {}
};

}  // namespace tessaly::engine
