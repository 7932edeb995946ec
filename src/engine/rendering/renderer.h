#pragma once

#include <chrono>
#include <memory>

#include "engine/drawing/picture.h"
#include "engine/math/vector.h"

namespace tessaly::engine {

struct DrawingPlan;
class Texture;

/// All that the engine asks of a graphics driver.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Draws into the window, with the picture's bottom-left corner that many pixels from the window's. False when it
  /// drew nothing, because the plan's pictures are still being made ready: the window goes on showing what it showed,
  /// and the plan is to be given again in the next frame.
  virtual bool DrawToScreen(const DrawingPlan& plan, Vec2 corner) = 0;
  /// The window's pixels are lost, as when it changes size, so the next frame draws all of them.
  virtual void ForgetScreen() {}
  /// `target` is an `Rgba32` texture of the plan's size.
  virtual void DrawToTexture(const DrawingPlan& plan, Texture& target) = 0;
  /// The plan's background must be opaque.
  virtual Picture DrawToPicture(const DrawingPlan& plan) = 0;
  /// Lets go of the driver's copies of pictures that no drawing has used for a while and that can be decoded again
  /// from their files; they come in again as new pictures do when next drawn. True when it let go of any. For every
  /// frame, drawn or not, since a screen that stays still draws none.
  virtual bool LetGoOfUnusedPictures() { return false; }
};

/// Draws with the OpenGL ES 3 context that is current, and stays so for the renderer's life. Where the window keeps
/// what was drawn into it when it is shown, each frame draws only what changed since the last. While a frame's new
/// pictures come in, the window goes on showing what it showed for `longestHold` at most, however slow the workers.
std::unique_ptr<Renderer> MakeGlRenderer(bool isScreenKept = false,
                                         std::chrono::milliseconds longestHold = std::chrono::milliseconds{500});

}  // namespace tessaly::engine
