#pragma once

#include <string>

#include "engine/input/keyboard.h"
#include "engine/math/vector.h"

namespace tessaly::engine {
class Node;
}

// A user's finger and keyboard. Each call posts to the application's input queue and runs the frames that it takes, so
// whatever covers or disables a node stops it as it would stop the user. Points are screen pixels from the bottom left.

namespace tessaly::test {

/// The middle of the node's rectangle.
engine::Vec2 ScreenCenter(const engine::Node& node);

void Press(engine::Vec2 point);
void Press(const engine::Node& node);
/// Moves the pointer, pressed or not, in even steps of one frame each.
void MovePointer(engine::Vec2 point, int frames = 1);
/// Lifts the finger where it is.
void Release();

void Tap(engine::Vec2 point);
void Tap(const engine::Node& node);

/// Presses, moves and releases while still moving, so a scroll view coasts on.
void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
void DragBy(const engine::Node& node, engine::Vec2 pixels, int frames = 10);

/// Positive notches turn away from the user, towards the top of a list.
void TurnWheel(const engine::Node& node, float notches);

void Type(std::string text);
void PressKey(engine::Key key, bool isShiftHeld = false);
void PressBack();

}  // namespace tessaly::test
