#pragma once

#include "base/ref.h"

namespace tessaly::engine {
class Bundle;
class Font;
class Node;
}  // namespace tessaly::engine

// What was read must also be fit for use. These put it on a canvas, run a frame and plan the picture, which is all of
// drawing but the graphics driver. They need a running engine.
namespace tessaly::fuzz {

/// A new node on a canvas, which lasts until the next `DrawAndClear`.
engine::Node& Exhibit();
void DrawAndClear();

/// An exhibit that sets `text` in a box, in the default font unless one is given.
void ExhibitText(std::string text, const base::Ref<engine::Font>& font = nullptr, bool isRightToLeft = false);

/// Loads every asset, draws the templates, sprites and fonts, and unloads the bundle.
void ShowBundle(engine::Bundle& bundle);

}  // namespace tessaly::fuzz
