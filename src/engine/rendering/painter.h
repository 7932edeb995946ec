#pragma once

#include <memory>
#include <optional>

#include "base/event.h"
#include "engine/rendering/planner.h"
#include "engine/rendering/renderer.h"

namespace tessaly::engine {

class TextureCamera;

/// Draws the scene, in those frames in which something visible has changed. Reached as `System<Painter>()`. Until it
/// has a screen area it does nothing in a frame; with an area but no renderer it does all the work short of drawing.
class Painter {
 public:
  /// Raised when a frame has been drawn and can be shown.
  base::Event<const DrawingPlan&> Drawn;

  bool HasRenderer() const { return _renderer != nullptr; }
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  /// The pixels of the window that show the device's screen, however many pixels that has itself. Set it again
  /// whenever the window changes size, which loses what the window showed.
  void SetScreenArea(std::optional<Rect> area);
  /// What shows where nothing is drawn.
  void SetBackground(Color color);

  /// The screen as it is now, in a picture of that many pixels. Throws without a renderer.
  Picture Capture(Vec2 size);

  void AddCamera(TextureCamera& camera);
  void RemoveCamera(const TextureCamera& camera);
  void Film(const TextureCamera& camera);

  /// For the frame loop. Whether it drew.
  bool DrawFrame();
  /// For the frame loop, after drawing: whether the renderer let go of pictures that no frame has drawn for a while.
  bool LetGoOfUnusedPictures();

 private:
  const DrawingPlan& PlanScreen(Vec2 size);

  std::unique_ptr<Renderer> _renderer;
  std::optional<Rect> _screenArea;
  Color _background = Color::Rgb(0xF4F6FA);
  std::vector<base::Ref<TextureCamera>> _cameras;
  DrawList _list;
  Planner _planner;
};

}  // namespace tessaly::engine
