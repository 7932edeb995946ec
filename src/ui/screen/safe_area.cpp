/*
 * Turns the device's safe area into insets for a rectangle of captured size and lets each subclass
 * lay itself out from them. An apply captures the size if need be, orients it like the screen,
 * computes the insets, calls LayOut and then raises the event. LateUpdate compares the screen with
 * what the last apply recorded and applies again on a difference.
 */
#include "ui/screen/safe_area.h"

#include <algorithm>

#include "core/extensions/delays.h"
#include "core/screen/screen_utils.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

using engine::Axis;
using engine::Vec2;

void SafeAreaBase::Capture() {
  const auto fullScreen = FullScreen();
  if (_initialSize || !fullScreen) return;
  // No screen is square: such a rectangle has most likely not been laid out yet.
  const Vec2 size = fullScreen->Size();
  // Compared in whole units. The first two square readings are refused and the third is accepted,
  // so a rectangle that really is square still gets applied.
  if (static_cast<int>(size.x) == static_cast<int>(size.y) && _ratioCheckCount++ <= 1) return;
  _initialSize = size;
}

void SafeAreaBase::CaptureAgain() {
  _initialSize.reset();
  Capture();
}

void SafeAreaBase::Apply(bool force) {
  Capture();
  // On a first attempt the recorded width is still 0 here, so LateUpdate tries again in the next
  // frame.
  if (!_initialSize || !FullScreen()) return;
  const auto [shorter, longer] = std::minmax(_initialSize->x, _initialSize->y);
  _width = engine::Device::ScreenWidth();
  // A captured 1080 by 1920 becomes 1920 by 1080 once the screen is at least as wide as it is
  // high.
  const Vec2 size = _width < engine::Device::ScreenHeight() ? Vec2{shorter, longer} : Vec2{longer, shorter};
  _lastArea = force ? core::ScreenUtils::SafeAreaForce() : core::ScreenUtils::SafeArea();
  const engine::Rect safe = core::ScreenUtils::ScaledSafeArea(engine::Rect{0, 0, size.x, size.y});
  // The y axis points up: with a height of 2000 and a safe area from 60 to 1900, the bottom inset
  // is 60 and the top one 100.
  LayOut(size, {.left = safe.x, .top = size.y - safe.Max().y, .right = size.x - safe.Max().x, .bottom = safe.y});
  // Set before the event, because PercentOfParentHeight asks for it in its handler and would
  // otherwise subscribe again and leave out the border.
  _isApplied = true;
  Applied.Raise();
}

void SafeAreaBase::LateUpdate() {
  if (core::ScreenUtils::SafeArea() != _lastArea || engine::Device::ScreenWidth() != _width) Apply(false);
}

void SafeAreaBorders::Describe(base::Fields& fields) {
  fields.Optional("fullScreen", _fullScreen);
  fields.Optional("top", _top);
  fields.Optional("bottom", _bottom);
  fields.Optional("left", _left);
  fields.Optional("right", _right);
  fields.Optional("autoApply", _autoApply);
}

void SafeAreaBorders::SetFullScreen(const base::Ref<engine::Node>& fullScreen) {
  _fullScreen = fullScreen;
  CaptureAgain();
}

void SafeAreaBorders::Start() {
  if (_autoApply) ApplyForce();
}

void SafeAreaBorders::LayOut(Vec2 /*size*/, const engine::Insets& unsafe) {
  if (_top) _top->SetSize(Axis::Vertical, unsafe.top);
  if (_bottom) _bottom->SetSize(Axis::Vertical, unsafe.bottom);
  if (_left) _left->SetSize(Axis::Horizontal, unsafe.left);
  if (_right) _right->SetSize(Axis::Horizontal, unsafe.right);
}

void SafeAreaContent::Describe(base::Fields& fields) {
  fields.Optional("manualApply", _manualApply);
  fields.Optional("ignoreTop", _ignoreTop);
  fields.Optional("ignoreBottom", _ignoreBottom);
}

void SafeAreaContent::Start() {
  if (!_manualApply) ApplyForce();
}

base::Ref<engine::Node> SafeAreaContent::FullScreen() const {
  return &GetNode();
}

void SafeAreaContent::LayOut(Vec2 size, const engine::Insets& unsafe) {
  // Stored before the ignore switches are looked at, so readers get the full insets either way.
  _bottomSize = unsafe.bottom;
  _topSize = unsafe.top;
  const float bottom = _ignoreBottom ? 0 : unsafe.bottom;
  const float top = _ignoreTop ? 0 : unsafe.top;
  GetNode().SetInsetFromEdge(engine::Edge::Bottom, bottom, size.y - bottom - top);
}

void SafeAreaContent::OnRotate(ZorScreenOrientation newOrientation) {
  if (std::exchange(_currentOrientation, newOrientation) == newOrientation) return;
  GetNode().Stretch();
  // This brings an ordinary apply in LateUpdate; the delayed call below follows with a forced
  // measurement one frame later.
  Invalidate();
  core::DelayFrames(
      *this, [this] { ApplyForce(); }, 1);
}

}  // namespace tessaly::ui
