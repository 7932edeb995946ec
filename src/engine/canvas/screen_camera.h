#pragma once

#include "engine/math/rect.h"

namespace tessaly::engine {

class Node;

/// The orthographic camera that shows the world on the screen, the same one in every scene. It looks at the world's
/// origin. Screen points are pixels from the bottom-left corner; viewport points are fractions of the screen.
namespace ScreenCamera {

/// Half the height of the view, in world units.
inline constexpr float kHalfHeight = 5;

/// The part of the world that is on screen.
Rect WorldRect();
float PixelsPerWorldUnit();

Vec2 ScreenToWorld(Vec2 screenPoint);
Vec2 WorldToScreen(Vec2 worldPoint);
Vec2 ViewportToWorld(Vec2 viewportPoint);
Vec2 WorldToViewport(Vec2 worldPoint);
Vec2 ScreenToViewport(Vec2 screenPoint);
Vec2 ViewportToScreen(Vec2 viewportPoint);
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

}  // namespace ScreenCamera

}  // namespace tessaly::engine
