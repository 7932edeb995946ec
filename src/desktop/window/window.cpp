/*
 * Opens an SDL window with an OpenGL ES context and wraps what is done with it. The order of the
 * members matters: Video starts SDL before OpenWindow needs it, the context is made for the
 * window, and destruction runs backwards, so that SDL_Quit comes last. If a step fails, the
 * constructor throws a LaunchError that carries SDL's own message.
 */
#include "desktop/window/window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include "desktop/launch/launch_error.h"
#include "desktop/window/screen_fit.h"
#include "engine/drawing/picture.h"

namespace tessaly::desktop {
namespace {

using engine::Vec2;

constexpr int kShortestSide = 200;

Vec2 ToVec2(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Only ever shrinks, and keeps the aspect. A wish for 1080 by 1920 with 1920 by 1040 usable has
// 915.2 of height to go into, and becomes 515 by 915.
Vec2 FitToMonitor(Vec2 size) {
  // The rest is for the title bar, and for a desktop that does not report its panels.
  constexpr float kShare = 0.88f;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Vec2 fitted = FitInside(size, ToVec2(usable.w, usable.h) * kShare);
  // FitInside also enlarges: 360 by 640 would grow to 515 by 915 on that monitor, so the wish
  // itself is returned.
  return fitted.y < size.y ? fitted : size;
}

SDL_Window* OpenWindow(const std::string& title, Vec2 wantedSize) {
  // Attributes count only for windows and contexts made after them, so they come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // A minimum, so the driver may still supply a depth buffer, but nothing may count on one.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Vec2 size = FitToMonitor(wantedSize);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

/// Asks the driver to keep the window's pixels when they are shown; by default they may be lost. SDL draws with EGL
/// for OpenGL ES, and does not say so, so its functions are looked up by name.
bool KeepPixelsWhenShown() {
  const auto currentDisplay = reinterpret_cast<EGLDisplay (*)()>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
  const auto currentSurface = reinterpret_cast<EGLSurface (*)(EGLint)>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
  const auto setAttribute = reinterpret_cast<EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint)>(
      SDL_GL_GetProcAddress("eglSurfaceAttrib"));
  // False simply means that each frame has to be drawn whole. These functions ask about the
  // current context, so one must have been made current first.
  if (!currentDisplay || !currentSurface || !setAttribute) return false;
  const EGLDisplay display = currentDisplay();
  const EGLSurface surface = currentSurface(EGL_DRAW);
  return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
         setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL would fall back to a window that nobody can see. SDL_VIDEODRIVER still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  // Has SDL load a real OpenGL ES driver through EGL, which KeepPixelsWhenShown looks for. This
  // hint and the video driver's must be set before the window is made.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keeps SDL from asking the window manager to switch off compositing for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL holds the screen saver off by default; here that is left to
  // WindowDeviceHost::KeepScreenAwake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw LaunchError(std::string("cannot reach a display (") + SDL_GetError() +
                      "); start it from a desktop session, or set DISPLAY");
  }
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(const std::string& title, Vec2 size)
    : _window(OpenWindow(title, size), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
  // Null also when the window failed to open, so one test covers both. The members built so far
  // are released as the exception leaves.
  if (!_context) {
    throw LaunchError(std::string("cannot draw with OpenGL ES 3 (") + SDL_GetError() +
                      "); install a graphics driver, such as libegl1 with libgl1-mesa-dri");
  }
  SDL_SetWindowMinimumSize(_window.get(), kShortestSide, kShortestSide);
  // Asks Present to wait for the display's refresh; it applies to the current context, which
  // creating one has just set.
  SDL_GL_SetSwapInterval(1);
  _keepsPixels = KeepPixelsWhenShown();
}

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return ToVec2(width, height);
}

// Twice Size each way on a display with two pixels to a unit; ScreenFit takes both.
Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(_window.get(), &width, &height);
  return ToVec2(width, height);
}

void Window::Minimize() {
  SDL_MinimizeWindow(_window.get());
}

void Window::SetIcon(const engine::Picture& icon) {
  // The surface borrows the picture's pixels, which are only read, hence the const_cast. A row is
  // four bytes a pixel, 256 for a width of 64. SDL copies the icon, so the surface can go right
  // after.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                            icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() {
  SDL_GL_SwapWindow(_window.get());
}

}  // namespace tessaly::desktop
