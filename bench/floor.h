#pragma once

#include "engine/math/vector.h"

struct SDL_Window;

namespace tessaly::bench {

/// The least that a frame can cost: bare SDL and GL that draw 60 blended quads, each as large as a tile, and show them.
class Floor {
 public:
  /// Opens a window of its own and leaves its context current. SDL's video must be running.
  explicit Floor(engine::Vec2 size);
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  ~Floor();

  void DrawFrame();

 private:
  SDL_Window* _window;
  void* _context;
};

}  // namespace tessaly::bench
