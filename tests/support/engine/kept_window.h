#pragma once

#include "engine/drawing/picture.h"
#include "engine/math/vector.h"

struct SDL_Window;

namespace tessaly::test {

/// An offscreen window of the screen's size that keeps its pixels between frames, as a desktop window does, and that
/// the painter draws into while it lives: only what changed is drawn again, and new pictures come in over frames, as
/// many as they take, since the window never gives up waiting for them.
class KeptWindow {
 public:
  explicit KeptWindow(bool isScreenKept = true);
  KeptWindow(const KeptWindow&) = delete;
  KeptWindow& operator=(const KeptWindow&) = delete;
  ~KeptWindow();

  engine::Vec2 Size() const { return _size; }
  /// What the window shows, the top row first.
  engine::Picture Shown() const;
  /// The scene as it is now, drawn whole into a picture of its own.
  engine::Picture DrawnWhole() const;

  /// The most that one channel of one pixel differs by, over the whole picture.
  static int LargestDifference(const engine::Picture& a, const engine::Picture& b);

 private:
  engine::Vec2 _size;
  void* _context = nullptr;
  SDL_Window* _contextWindow = nullptr;
  SDL_Window* _window = nullptr;
};

}  // namespace tessaly::test
