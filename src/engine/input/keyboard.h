#pragma once

#include <string>

namespace tessaly::engine {

/// The keys that are not text. The window turns its system's shortcuts into the last four.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

/// A component that can hold the keyboard focus; see `Input::SetFocus`.
class IKeyboardHandler {
 public:
  virtual ~IKeyboardHandler() = default;

  virtual void OnKey(Key key, bool isShiftHeld) = 0;
  virtual void OnText(const std::string& /*text*/) {}
  virtual void OnFocusLost() = 0;
};

}  // namespace tessaly::engine
