/*
 * Turns a scene element's rectangle into screen fractions and hands it to the ads manager as the
 * banner's place. `Apply` measures its own node through `AdsManager::GetNativeAdPos`, which is
 * defined here.
 */
#include "platform/ads/banner_rect_handler.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "platform/ads/ads_manager.h"

namespace tessaly::platform {

void BannerRectHandler::Apply(IAdsManager& adsManager) const {
  adsManager.SetBannerNormalizedRect(AdsManager::GetNativeAdPos(GetNode()), false);
}

engine::Rect AdsManager::GetNativeAdPos(const engine::Node& element) {
  // A mirrored element has its corners in other places than their names say.
  const std::array<engine::Vec2, 4> corners = element.WorldCorners();
  // Any corner would do as a start, since the loop moves each result to the outermost corner.
  // World y grows upwards, so the top has the larger y.
  engine::Vec2 topLeft = corners[1];
  engine::Vec2 bottomRight = corners[1];
  for (const engine::Vec2 corner : corners) {
    if (corner.x <= topLeft.x && corner.y >= topLeft.y) topLeft = corner;
    if (corner.x >= bottomRight.x && corner.y <= bottomRight.y) bottomRight = corner;
  }
  if (element.GetComponentInParent<engine::Canvas>()) {
    topLeft = engine::ScreenCamera::WorldToScreen(topLeft);
    bottomRight = engine::ScreenCamera::WorldToScreen(bottomRight);
  }

  const engine::Vec2 screen = engine::Device::ScreenSize();
  const engine::Vec2 origin = topLeft / screen;
  const engine::Vec2 span = (bottomRight - topLeft) / screen;
  const float width = std::abs(span.x);
  // Y is flipped to count from the top. On a 1000 by 2000 screen, corners (100, 200) and (900, 0)
  // give x 0.1, y 0.9, width 0.8 and height 0.1. A left edge beyond the middle becomes 0 and a
  // width under half becomes 1.
  return {origin.x > 0.5f ? 0 : origin.x, 1 - origin.y, width < 0.5f ? 1 : width, std::abs(span.y)};
}

}  // namespace tessaly::platform
