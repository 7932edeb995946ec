#pragma once

#include "engine/math/rect.h"

namespace tessaly::desktop {

/// Where a device's screen lies in a window: as large as its aspect allows, and centred.
class ScreenFit {
 public:
  /// `windowSize` is in the units that the pointer is reported in; a high-density window has more pixels than that.
  ScreenFit(engine::Vec2 screenPixels, engine::Vec2 windowSize, engine::Vec2 windowPixels);

  /// In whole pixels from the window's bottom-left corner.
  engine::Rect Area() const { return _area; }
  /// From a pointer position, measured from the window's top-left corner.
  engine::Vec2 ToScreen(engine::Vec2 pointer) const;

 private:
  engine::Vec2 _screenPixels;
  engine::Vec2 _windowSize;
  engine::Vec2 _windowPixels;
  engine::Rect _area;
};

/// The largest size of that aspect within `room`, in whole numbers.
engine::Vec2 FitInside(engine::Vec2 aspect, engine::Vec2 room);

}  // namespace tessaly::desktop
