/*
 * Centres a device's screen in a window and turns pointer positions back into that screen's
 * pixels.
 */
#include "desktop/window/screen_fit.h"

#include <algorithm>

namespace tessaly::desktop {

using engine::Vec2;

ScreenFit::ScreenFit(Vec2 screenPixels, Vec2 windowSize, Vec2 windowPixels)
    : _screenPixels(screenPixels), _windowSize(windowSize), _windowPixels(windowPixels) {
  // A sliver of a margin would look like a fault, and stretching over it cannot be seen.
  constexpr float kSliver = 2;
  Vec2 size = FitInside(screenPixels, windowPixels);
  const Vec2 spare = windowPixels - size;
  if (std::max(spare.x, spare.y) <= kSliver) size = windowPixels;
  // A 1080 by 1920 screen in a window of 641 by 960 takes 540 by 960; half of the spare 101 is
  // 50.5, and the area starts at the whole pixel 50.
  const Vec2 margin = (windowPixels - size) / 2;
  _area = {std::floor(margin.x), std::floor(margin.y), size.x, size.y};
}

Vec2 ScreenFit::ToScreen(Vec2 pointer) const {
  // Flips y while still in window units, then scales to pixels. Nothing is clamped, so a pointer
  // in the margin lands outside the screen.
  const Vec2 pixel = pointer.WithY(_windowSize.y - pointer.y) * _windowPixels / _windowSize;
  return (pixel - _area.Min()) / _area.Size() * _screenPixels;
}

Vec2 FitInside(Vec2 aspect, Vec2 room) {
  const Vec2 size = aspect * std::min(room.x / aspect.x, room.y / aspect.y);
  // At least 1 each way, so that ToScreen never divides by an empty area.
  return {std::max(std::round(size.x), 1.0f), std::max(std::round(size.y), 1.0f)};
}

}  // namespace tessaly::desktop
