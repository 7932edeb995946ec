#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;

namespace tessaly::engine {
struct Picture;
}

namespace tessaly::desktop {

/// A resizable window with a current OpenGL ES 3 context. While it exists, SIGINT and SIGTERM arrive as quit events.
class Window {
 public:
  /// Opens at `size`, or as much of it as the monitor has room for. Throws `LaunchError`.
  Window(const std::string& title, engine::Vec2 size);

  /// In the units that the pointer is reported in.
  engine::Vec2 Size() const;
  engine::Vec2 PixelSize() const;

  /// True when what was drawn stays in place after `Present`, so that a frame need only draw what changed.
  bool KeepsPixels() const { return _keepsPixels; }

  void SetIcon(const engine::Picture& icon);
  void Minimize();
  /// Shows what has been drawn.
  void Present();

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  bool _keepsPixels;
};

}  // namespace tessaly::desktop
