/*
 * Checks when an element is refitted to the canvas's width and which size it then gets.
 */
#include <gtest/gtest.h>

#include "tournaments/ui/leaderboards/phone_width_fit.h"

namespace tessaly::tournaments {
namespace {

TEST(PhoneWidthFitTest, AnElementWiderThanAPhonesCanvasTakesItsWidthLessTheMargins) {
  struct Case {
    bool isTablet;
    float rootWidth;
    bool isProportional;
    std::optional<engine::Vec2> fitted;
  };
  // The limit is 328, so canvases of 360 and 328 leave the element alone. One of 320 gives 280,
  // which is 40 less; the height stays 40, or becomes 280 too when proportional. The tablet stays
  // unfitted even at 320.
  const Case cases[] = {
      {false, 360, false, std::nullopt},          {false, 328, false, std::nullopt},
      {false, 320, false, engine::Vec2{280, 40}}, {false, 320, true, engine::Vec2{280, 280}},
      {true, 320, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "canvas " << c.rootWidth << (c.isTablet ? " on a tablet" : ""));
    const PhoneWidthFit fit{.isProportional = c.isProportional};
    const auto fitted = fit.Fit(c.isTablet, c.rootWidth, {328, 40}, /*limit=*/328);
    ASSERT_EQ(fitted.has_value(), c.fitted.has_value());
    if (fitted) {
      EXPECT_FLOAT_EQ(fitted->x, c.fitted->x);
      EXPECT_FLOAT_EQ(fitted->y, c.fitted->y);
    }
  }
}

}  // namespace
}  // namespace tessaly::tournaments
