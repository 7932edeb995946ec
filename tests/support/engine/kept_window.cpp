/*
 * Draws the application into a second offscreen window and reads the pixels back, so that a test
 * can compare what the window holds with a fresh drawing of the whole scene. The constructor
 * borrows the GL context that is current after `UseOffscreenRenderer` and points it at the new
 * window; the destructor hands it back. In between, `Shown` reads the window itself, while
 * `DrawnWhole` goes through the painter's capture.
 */
#include "support/engine/kept_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/errors.h"
#include "engine/canvas/screen_camera.h"
#include "engine/rendering/painter.h"
#include "engine/scene/application.h"
#include "support/engine/screenshot.h"

namespace tessaly::test {
namespace {

using engine::Picture;

// One row as a picture of its own: with a width of 10, row 2 is the 40 bytes from byte 80 on.
Picture Cut(const Picture& picture, int row) {
  Picture line{picture.width, 1};
  const auto start = picture.rgba.begin() + static_cast<std::ptrdiff_t>(row) * picture.width * 4;
  line.rgba.assign(start, start + picture.width * 4);
  return line;
}

}  // namespace

KeptWindow::KeptWindow(bool isScreenKept) {
  UseOffscreenRenderer();
  const engine::Vec2 size = engine::ScreenCamera::ViewportToScreen({1, 1});
  _size = {std::round(size.x), std::round(size.y)};
  _context = SDL_GL_GetCurrentContext();
  _contextWindow = SDL_GL_GetCurrentWindow();
  _window = SDL_CreateWindow("", 0, 0, static_cast<int>(_size.x), static_cast<int>(_size.y), SDL_WINDOW_OPENGL);
  if (!_window || SDL_GL_MakeCurrent(_window, _context) != 0) throw base::Error(SDL_GetError());
  engine::Painter& painter = engine::System<engine::Painter>();
  // New pictures come in once their workers are done, never because the wall clock ran out on a loaded machine.
  painter.SetRenderer(engine::MakeGlRenderer(isScreenKept, std::chrono::hours{1}));
  painter.SetScreenArea(engine::Rect::FromCorners({}, _size));
}

KeptWindow::~KeptWindow() {
  // The renderer goes first, while the context is still current on this window. The window goes
  // last, once the context has moved back to its old one.
  engine::System<engine::Painter>().SetRenderer(nullptr);
  SDL_GL_MakeCurrent(_contextWindow, _context);
  SDL_DestroyWindow(_window);
}

Picture KeptWindow::Shown() const {
  const int width = static_cast<int>(_size.x);
  const int height = static_cast<int>(_size.y);
  Picture bottomUp = Picture::Filled(width, height, {});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
  Picture shown = Picture::Filled(width, height, {});
  // GL hands over the bottom row first, so with a height of 3, row 0 of the result comes from row
  // 2 of what was read.
  for (int row = 0; row < height; ++row) shown.Paste(Cut(bottomUp, height - 1 - row), 0, row);
  return shown;
}

Picture KeptWindow::DrawnWhole() const {
  return engine::System<engine::Painter>().Capture(_size);
}

int KeptWindow::LargestDifference(const Picture& a, const Picture& b) {
  int largest = 0;
  // Steps from pixel to pixel and leaves alpha out. The size of `a` alone bounds the loop, so both
  // pictures must be equally large.
  for (std::size_t index = 0; index < a.rgba.size(); index += 4) {
    for (int channel = 0; channel < 3; ++channel) {
      largest = std::max(largest, std::abs(a.rgba[index + channel] - b.rgba[index + channel]));
    }
  }
  return largest;
}

}  // namespace tessaly::test
