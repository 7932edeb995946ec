/*
 * Collects what is to be drawn into a list, has it planned, and passes the plan to the renderer
 * for the screen, a captured picture or a camera's texture. Screen and captures share one path,
 * which films the cameras first. The setters ask for a redraw, and `DrawFrame` does nothing
 * without such a request.
 */
#include "engine/rendering/painter.h"

#include "engine/canvas/screen_camera.h"
#include "engine/drawing/texture.h"
#include "engine/drawing/texture_camera.h"
#include "engine/scene/node.h"
#include "engine/scene/redraw.h"

namespace tessaly::engine {

void Painter::SetRenderer(std::unique_ptr<Renderer> renderer) {
  _renderer = std::move(renderer);
  RequestRedraw();
}

void Painter::SetScreenArea(std::optional<Rect> area) {
  _screenArea = area;
  if (_renderer) _renderer->ForgetScreen();
  RequestRedraw();
}

void Painter::SetBackground(Color color) {
  _background = color.WithAlpha(1);
  RequestRedraw();
}

Picture Painter::Capture(Vec2 size) {
  if (!_renderer) throw base::InvalidOperationError("There is no renderer to take a picture with");
  return _renderer->DrawToPicture(PlanScreen(size));
}

void Painter::AddCamera(TextureCamera& camera) {
  _cameras.push_back(&camera);
}

void Painter::RemoveCamera(const TextureCamera& camera) {
  std::erase_if(_cameras, [&](const base::Ref<TextureCamera>& other) { return !other || other == &camera; });
}

void Painter::Film(const TextureCamera& camera) {
  Texture* target = camera.TargetTexture().Get();
  const Node& node = camera.GetNode();
  const Rect frame = node.LocalRect();
  if (!_renderer || !target || !(frame.height > 0)) return;

  // The view keeps the node's height and takes its width from the target's shape: a node 200 high
  // filmed into 400 by 100 pixels shows 800 by 200.
  const Vec2 halfView = target->Size() * (frame.height / target->Size().y / 2);
  const Rect filmed = Rect::FromCorners(frame.Center() - halfView, frame.Center() + halfView);
  _list.CollectSubtree(node);
  const View view = View::Of(filmed, node.LocalToWorld(), target->Size(), camera.BackgroundColor());
  _renderer->DrawToTexture(_planner.Plan(_list, view), *target);
}

bool Painter::DrawFrame() {
  // The area is tested first, so that a request made before there is one is not used up.
  if (!_screenArea || !TakeRedrawRequest()) return false;
  const DrawingPlan& plan = PlanScreen(_screenArea->Size());
  if (_renderer && !_renderer->DrawToScreen(plan, _screenArea->Min())) {
    // The request was taken above, so it is made again for the next frame to retry.
    RequestRedraw();
    return false;
  }
  Drawn.Raise(plan);
  return true;
}

bool Painter::LetGoOfUnusedPictures() {
  return _renderer && _renderer->LetGoOfUnusedPictures();
}

const DrawingPlan& Painter::PlanScreen(Vec2 size) {
  // Before the screen is collected, since filming uses the same `_list` and `_planner`.
  for (const auto& camera : _cameras) {
    if (camera) Film(*camera);
  }
  _list.CollectScene();
  return _planner.Plan(_list, View::Of(ScreenCamera::WorldRect(), {}, size, _background));
}

}  // namespace tessaly::engine
