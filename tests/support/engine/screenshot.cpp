#include "support/engine/screenshot.h"

#include <SDL.h>

#include "base/files.h"
#include "engine/canvas/screen_camera.h"
#include "engine/rendering/painter.h"
#include "engine/scene/application.h"

namespace tessaly::test {
namespace {

/// The context is never given back: unloading the driver would make its caches look like leaks.
SDL_GLContext OpenOffscreenContext() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Nor is SDL's connection to the desktop's message bus, so it is given none to find.
  SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", /*overwrite=*/1);
  SDL_GLContext context = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL))
      context = SDL_GL_CreateContext(window);
  }
  if (!context) throw base::Error(std::string("no offscreen OpenGL ES 3: ") + SDL_GetError());
  return context;
}

}  // namespace

void UseOffscreenRenderer() {
  [[maybe_unused]] static const SDL_GLContext context = OpenOffscreenContext();
  auto& painter = engine::System<engine::Painter>();
  if (!painter.HasRenderer()) painter.SetRenderer(engine::MakeGlRenderer());
}

engine::Picture TakeScreenshot(float scale) {
  UseOffscreenRenderer();
  const engine::Vec2 size = engine::ScreenCamera::ViewportToScreen({scale, scale});
  return engine::System<engine::Painter>().Capture({std::round(size.x), std::round(size.y)});
}

void SaveScreenshot(const std::filesystem::path& file) {
  base::ReplaceFile(file, TakeScreenshot().EncodePng());
}

}  // namespace tessaly::test
