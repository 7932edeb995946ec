#pragma once

#include <string>
#include <variant>

#include "engine/input/keyboard.h"
#include "engine/math/vector.h"

// What the window, or a test, posts to `Input`. Positions are screen pixels from the bottom-left corner.

namespace tessaly::engine {

struct PointerMoved {
  Vec2 position;
};

struct PointerPressed {
  Vec2 position;
};

struct PointerReleased {
  Vec2 position;
};

/// The pointer is no longer over the window. A press goes on until its release.
struct PointerLeft {};

struct WheelTurned {
  Vec2 position;
  /// Notches; y is positive away from the user, x to the left.
  Vec2 delta;
};

struct KeyPressed {
  Key key;
  bool isShiftHeld = false;
};

struct TextTyped {
  std::string text;
};

using InputEvent =
    std::variant<PointerMoved, PointerPressed, PointerReleased, PointerLeft, WheelTurned, KeyPressed, TextTyped>;

}  // namespace tessaly::engine
