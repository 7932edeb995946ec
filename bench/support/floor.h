#pragma once

#include "engine/math/vector.h"

struct SDL_Window;

namespace tessaly::bench {

/// What a phone's window comes to on a monitor of 1080 lines.
inline constexpr engine::Vec2 kWindowSize{534, 950};

/// The least that a frame can cost: bare SDL and GL that draw 60 blended quads, each as large as a tile, and show them.
class Floor {
 public:
  /// Opens a window of its own and leaves its context current. SDL's video must be running.
  Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  ~Floor();

  void DrawFrame();

 private:
  SDL_Window* _window;
  void* _context;
};

}  // namespace tessaly::bench
