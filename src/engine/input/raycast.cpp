/*
 * Finds which graphics lie under a screen point by collecting the scene's draw list and testing
 * its items from last to first. The point is converted to world space once, and an item must pass
 * its input flags, clip, masks and own rectangle, in that order. `Raycast` runs the full search
 * and keeps the front hit.
 */
#include "engine/input/raycast.h"

#include <ranges>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/screen_camera.h"
#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"

namespace tessaly::engine {
namespace {

bool Covers(const Rect& localRect, const Affine& toWorld, Vec2 worldPoint) {
  // A transform scaled to zero has no inverse, so it covers nothing.
  return toWorld.Determinant() != 0 && localRect.Contains(toWorld.Inverse().Point(worldPoint));
}

bool IsHit(const DrawList& list, const DrawItem& item, Vec2 worldPoint) {
  const Graphic& graphic = *item.graphic;
  if (!item.takesInput || !graphic.IsRaycastTarget()) return false;
  if (item.clip && !item.clip->Contains(worldPoint)) return false;
  // Masks nest through `parent`, and the point must lie inside the whole chain up to `kNoMask`.
  for (int index = item.mask; index != kNoMask; index = list.masks[index].parent) {
    const DrawMask& mask = list.masks[index];
    if (!Covers(mask.graphic->GetNode().LocalRect(), mask.toWorld, worldPoint)) return false;
  }
  return Covers(graphic.RaycastPadding().Shrink(graphic.GetNode().LocalRect()), item.toWorld, worldPoint);
}

}  // namespace

std::vector<base::Ref<Node>> RaycastAll(Vec2 screenPoint) {
  const Vec2 worldPoint = ScreenCamera::ScreenToWorld(screenPoint);
  if (!ScreenCamera::WorldRect().Contains(worldPoint)) return {};

  DrawList list;
  list.CollectScene();
  std::vector<base::Ref<Node>> hits;
  // Later items are drawn over earlier ones, so the reverse order yields the front one first.
  for (const DrawItem& item : std::views::reverse(list.items)) {
    if (IsHit(list, item, worldPoint)) hits.emplace_back(&item.graphic->GetNode());
  }
  return hits;
}

base::Ref<Node> Raycast(Vec2 screenPoint) {
  const auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace tessaly::engine
