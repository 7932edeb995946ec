/*
 * Checks how a screen is fitted into a window and how pointer positions are mapped back to it.
 */
#include "desktop/window/screen_fit.h"

#include <gtest/gtest.h>

namespace tessaly::desktop {
namespace {

using engine::Rect;
using engine::Vec2;

TEST(ScreenFit, CentresTheScreenInADenseWindowAndMapsThePointerBack) {
  const ScreenFit fit({750, 1500}, {400, 300}, {800, 600});
  // The height limits the scale: 600 / 1500 = 0.4, so the width is 300 and (800 - 300) / 2 = 250
  // is left on each side.
  EXPECT_EQ(fit.Area(), (Rect{250, 0, 300, 600}));
  EXPECT_EQ(fit.ToScreen({125, 0}), (Vec2{0, 1500}));
  // Window units are two pixels wide here, so the pointer is at pixel (400, 450). That gives (400
  // - 250) / 0.4 = 375 across and, counted from the bottom, (600 - 450) / 0.4 = 375 up.
  EXPECT_EQ(fit.ToScreen({200, 225}), (Vec2{375, 375}));
}

TEST(ScreenFit, LeavesNoSliverFromRounding) {
  // 750 * 950 / 1334 is about 534.1, which would leave almost a pixel of the 535 uncovered.
  EXPECT_EQ(ScreenFit({750, 1334}, {535, 950}, {535, 950}).Area(), (Rect{0, 0, 535, 950}));
}

}  // namespace
}  // namespace tessaly::desktop
