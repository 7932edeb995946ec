/*
 * Turns one SDL event into at most one engine event and remembers nothing between calls. Pointer
 * positions go through the ScreenFit to become positions on the device's screen, key presses are
 * looked up in a table, and typed text is passed on. Whatever has no meaning to the engine comes
 * back empty.
 */
#include "desktop/window/input_translation.h"

#include <SDL.h>

#include "desktop/window/screen_fit.h"

namespace tessaly::desktop {
namespace {

using engine::Key;

struct KeyBinding {
  SDL_Keycode code;
  Key key;
  // Set for the letters, which are plain typing without Control and then arrive as text events
  // instead.
  bool needsControl = false;
};

constexpr KeyBinding kKeyBindings[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_DELETE, Key::Delete},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::SelectAll, true},
    {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
};

std::optional<engine::InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  const bool isControlHeld = event.keysym.mod & KMOD_CTRL;
  for (const KeyBinding& binding : kKeyBindings) {
    // A binding that does not need Control matches with or without it.
    if (binding.code != event.keysym.sym || (binding.needsControl && !isControlHeld)) continue;
    // Held down, the back key would close one window after another.
    if (binding.key == Key::Escape && event.repeat) break;
    // Shift is passed on and not matched, so Shift with the left arrow is still Left, with the
    // flag set.
    return engine::KeyPressed{binding.key, (event.keysym.mod & KMOD_SHIFT) != 0};
  }
  return std::nullopt;
}

}  // namespace

std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const ScreenFit& fit) {
  // Aims at the middle of the unit that SDL names. In a window 800 high, y = 0 becomes 0.5 and,
  // once flipped, 799.5; without the half it would be 800, the very edge of the screen.
  const auto at = [&](int x, int y) { return fit.ToScreen({x + 0.5f, y + 0.5f}); };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return engine::PointerMoved{at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
      // The other buttons mean nothing to the engine, on release as well as on press.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return engine::PointerPressed{at(event.button.x, event.button.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return engine::PointerReleased{at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      // SDL counts a turn to the right as positive x and the engine gets the opposite sign; y is
      // kept.
      return engine::WheelTurned{at(event.wheel.mouseX, event.wheel.mouseY),
                                 {-event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_LEAVE) break;
      return engine::PointerLeft{};
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return engine::TextTyped{event.text.text};
  }
  return std::nullopt;
}

}  // namespace tessaly::desktop
