/*
 * Stores whether the masking graphic is itself drawn, and asks for a redraw when the setter runs
 * or the mask goes on or off.
 */
#include "engine/drawing/sprite_mask.h"

#include "engine/scene/redraw.h"

namespace tessaly::engine {

void SpriteMask::Describe(base::Fields& fields) {
  fields.Optional("showGraphic", _showsGraphic);
}

void SpriteMask::SetShowGraphic(bool shows) {
  _showsGraphic = shows;
  RequestRedraw();
}

void SpriteMask::OnEnable() {
  RequestRedraw();
}

void SpriteMask::OnDisable() {
  RequestRedraw();
}

}  // namespace tessaly::engine
