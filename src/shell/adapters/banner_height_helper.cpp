/*
 * Converts between points, pixels, canvas units and screen fractions to reserve room for the
 * native banner. The height comes from the ads manager when it is initialised and the device is no
 * tablet, and is a constant otherwise. Setting the height writes it to the node and to the layout
 * element, if there is one. The normalized rectangle is computed apart from this, from the screen
 * alone.
 */
#include "shell/adapters/banner_height_helper.h"

#include <algorithm>
#include <cmath>

#include "core/di/project_context.h"
#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/device/device.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "platform/ads/ads_manager.h"

namespace tessaly::shell {
namespace {

using core::ScreenUtils;

constexpr float kDefaultDpi = 160;

// In points.
constexpr float kBannerTabletIosHeight = 90;
constexpr float kBannerBorderInPt = 5;
constexpr float kMinBannerHeightPt = 50;

// Width to height, 6.4 to 1.
constexpr float kBannerAspectRatio = 32.0f / 5;

/// In canvas units, for when the native banner cannot be measured.
constexpr float kFallbackHeight = 59;

}  // namespace

void BannerHeightHelper::Describe(base::Fields& fields) {
  fields.Optional("canvas", _canvas);
  fields.Optional("layoutElement", _layoutElement);
  fields.Optional("canvasGroup", _canvasGroup);
}

// Fields that the data left empty are filled from the node: the canvas from its parents, the
// layout element from the node itself.
void BannerHeightHelper::OnCreate() {
  _adsManager = core::ProjectContext::GetInstance<platform::IAdsManager>();
  if (!_canvas) _canvas = GetNode().GetComponentInParent<engine::Canvas>();
  if (!_layoutElement) _layoutElement = GetNode().GetComponent<engine::LayoutElement>();
}

void BannerHeightHelper::Start() {
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

// Guards the uses of the native banner's measure and position; when it is true, `_adsManager` is
// not null.
bool BannerHeightHelper::FollowsNativeBanner() const {
  return _adsManager && _adsManager->IsInitialized() && !ScreenUtils::IsTablet();
}

float BannerHeightHelper::BannerLayoutHeight() const {
  return GetNode().Size().y;
}

float BannerHeightHelper::GetIosBannerHeight() const {
  return ScreenUtils::IsTablet() ? kBannerTabletIosHeight + kBannerBorderInPt : GetAdaptiveBannerHeight();
}

// Takes the share of the screen height that banner and border cover, and applies it to the root
// canvas. At 320 dpi a banner of 100 pixels with its border of 10, on a screen 2200 high and a
// canvas 1100 high, gives 55 units. This path needs a canvas.
float BannerHeightHelper::GetAdaptiveBannerHeight() const {
  if (!FollowsNativeBanner()) return kFallbackHeight;
  const auto pixels = static_cast<float>(_adsManager->GetBannerHeight() + PointsToPixels(kBannerBorderInPt));
  return pixels / engine::Device::ScreenSize().y * _canvas->RootCanvas().GetNode().Size().y;
}

void BannerHeightHelper::SetBannerHeight() {
  // A tablet held sideways has no spare height in which a banner could lie clear of the buttons.
  const bool hasBanner = _adsManager && _adsManager->IsInitialized() && _adsManager->GetBannerHeight() > 0;
  // With a banner, a tablet goes on and gets the fallback height, since `FollowsNativeBanner` is
  // false there.
  if (ScreenUtils::IsTablet() && !hasBanner) return;
  const float height = GetAdaptiveBannerHeight();
  GetNode().SetSizeDelta({0, height});
  if (!_layoutElement) return;
  _layoutElement->SetMinHeight(height);
  _layoutElement->SetPreferredHeight(height);
}

engine::Rect BannerHeightHelper::GetBannerNormalizedRect() {
  const engine::Vec2 screen = engine::Device::ScreenSize();
  const auto pixels = [](float points) { return static_cast<float>(PointsToPixels(points)); };
  const float height = ScreenUtils::IsTablet() ? pixels(kBannerTabletIosHeight)
                                               : std::max(pixels(kMinBannerHeightPt), screen.x / kBannerAspectRatio);
  const float below = pixels(kBannerBorderInPt) + ScreenUtils::SafeArea().y;
  // The top edge is the full height less banner and space below. On a phone of 1280 by 2100 pixels
  // at 320 dpi, with no safe area offset, the banner is 200 high and the space 10, so the top lies
  // at 0.9.
  return {0, 1 - (height + below) / screen.y, 1, height / screen.y};
}

void BannerHeightHelper::SetBannerNormalizedRect(engine::Rect rect) {
  if (FollowsNativeBanner()) _adsManager->SetBannerNormalizedRect(rect, /*force=*/false);
}

float BannerHeightHelper::GetDpi() {
  return engine::Device::Dpi() > 0 ? engine::Device::Dpi() : kDefaultDpi;
}

float BannerHeightHelper::GetScale() {
  return GetDpi() / kDefaultDpi;
}

// At 240 dpi the scale is 1.5, so 5 points are 7.5 pixels and become 8.
int BannerHeightHelper::PointsToPixels(float points) {
  return static_cast<int>(std::ceil(points * GetScale()));
}

}  // namespace tessaly::shell
