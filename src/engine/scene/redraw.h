#pragma once

namespace tessaly::engine {

/// Says that something visible has changed. A frame in which nobody said so is not drawn. Nodes call it themselves
/// when they move, resize, appear or go.
void RequestRedraw();

/// For the frame loop: whether a redraw was requested since the last call.
bool TakeRedrawRequest();

}  // namespace tessaly::engine
