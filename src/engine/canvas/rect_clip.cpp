/*
 * Asks for a redraw when the clip is switched or its padding is set; the area itself is worked out
 * as a draw list is collected.
 */
#include "engine/canvas/rect_clip.h"

#include "engine/scene/redraw.h"

namespace tessaly::engine {

void RectClip::Describe(base::Fields& fields) {
  fields.Optional("padding", _padding);
}

void RectClip::SetPadding(Insets padding) {
  _padding = padding;
  RequestRedraw();
}

void RectClip::OnEnable() {
  RequestRedraw();
}

void RectClip::OnDisable() {
  RequestRedraw();
}

}  // namespace tessaly::engine
