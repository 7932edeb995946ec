/*
 * Compares the two easing constants with curves built from their bezier handles at five times,
 * ends included, to within 1e-4.
 */
#include "ui/design/design_constants.h"

#include <gtest/gtest.h>

namespace tessaly::ui::DesignConstants {
namespace {

TEST(DesignCurves, ThoseWithAHandleOfNoLengthStillFollowTheirBezier) {
  for (const float time : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
    // EaseOut's first handle lies on the start point, and EaseIn's second on the end point.
    EXPECT_NEAR(EaseOut.Evaluate(time), CreateCurve(0, 0, 0.58f, 1).Evaluate(time), 1e-4);
    EXPECT_NEAR(EaseIn.Evaluate(time), CreateCurve(0.42f, 0, 1, 1).Evaluate(time), 1e-4);
  }
}

}  // namespace
}  // namespace tessaly::ui::DesignConstants
