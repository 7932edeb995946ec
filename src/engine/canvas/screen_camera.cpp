/*
 * Converts points between screen pixels, viewport fractions, world units and a node's local space.
 * The conversions chain through the screen or the world and read the screen size at each call, so
 * results should not be kept across a resize.
 */
#include "engine/canvas/screen_camera.h"

#include "engine/device/device.h"
#include "engine/scene/node.h"

namespace tessaly::engine::ScreenCamera {

Rect WorldRect() {
  return Rect::FromCorners(ScreenToWorld({}), ScreenToWorld(Device::ScreenSize()));
}

// The height alone sets the scale; the visible width follows from the screen's shape. At 1000 by
// 2000 pixels a unit is 200 pixels, and the view is 5 by 10 units.
float PixelsPerWorldUnit() {
  return Device::ScreenSize().y / (2 * kHalfHeight);
}

Vec2 ScreenToWorld(Vec2 screenPoint) {
  // The screen's middle is the world's origin: on that screen, the pixel (750, 1000) is (1.25, 0).
  return (screenPoint - Device::ScreenSize() / 2) / PixelsPerWorldUnit();
}

Vec2 WorldToScreen(Vec2 worldPoint) {
  return worldPoint * PixelsPerWorldUnit() + Device::ScreenSize() / 2;
}

Vec2 ViewportToWorld(Vec2 viewportPoint) {
  return ScreenToWorld(ViewportToScreen(viewportPoint));
}

Vec2 WorldToViewport(Vec2 worldPoint) {
  return ScreenToViewport(WorldToScreen(worldPoint));
}

Vec2 ScreenToViewport(Vec2 screenPoint) {
  return screenPoint / Device::ScreenSize();
}

Vec2 ViewportToScreen(Vec2 viewportPoint) {
  return viewportPoint * Device::ScreenSize();
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return node.ToLocal(ScreenToWorld(screenPoint));
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  return WorldToScreen(node.ToWorld(localPoint));
}

}  // namespace tessaly::engine::ScreenCamera
