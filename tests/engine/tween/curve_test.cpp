/*
 * Checks easing functions and keyed curves against numbers worked out apart from them. Eases are
 * compared at fixed points; curves are built from Bezier handles, from raw keys or from data, then
 * evaluated inside and outside their keys.
 */
#include "engine/tween/curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

namespace tessaly::engine {
namespace {

TEST(Ease, MatchesWorkedValues) {
  const std::pair<Ease, float> atAQuarter[] = {
      {Ease::Linear, 0.25f},     {Ease::InSine, 0.07612f},   {Ease::OutSine, 0.38268f},    {Ease::OutQuad, 0.4375f},
      {Ease::InOutQuad, 0.125f}, {Ease::OutCubic, 0.57813f}, {Ease::InOutQuart, 0.03125f}, {Ease::OutExpo, 0.82322f},
      {Ease::InCirc, 0.03175f},  {Ease::OutBack, 0.81741f},  {Ease::InOutBack, -0.09968f}};
  for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4) << base::EnumName(ease);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
  // The third argument is the overshoot: with none, 1 + (t - 1)^3 is left, which is OutCubic.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 0.25f, 0), Evaluate(Ease::OutCubic, 0.25f));
}

TEST(Curve, FollowsItsBezierEvenWhereThatOvershootsOrHasNoHandle) {
  const float cases[][4] = {{0.25f, 0.1f, 0.25f, 1}, {0.2f, 0.1f, 0.2f, 2}, {0, 0, 0.58f, 1}, {0, 0.5f, 1, 0.5f}};
  for (const auto& [x1, y1, x2, y2] : cases) {
    const Curve curve = Curve::Bezier(x1, y1, x2, y2);
    for (const float t : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
      // One coordinate of a cubic Bezier from 0 to 1 with handles a and b. The curve is given the
      // x at t and must answer with the y at that same t.
      const auto along = [t](float a, float b) { return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t; };
      EXPECT_NEAR(curve.Evaluate(along(x1, x2)), along(y1, y2), 1e-4) << x1 << " at " << t;
    }
  }
}

TEST(Curve, IgnoresTheTangentOfAZeroWeight) {
  // NAN or INFINITY would spoil the sum if it were multiplied by its zero weight. Without handles
  // the curve is the straight line, so 0.3 gives 0.3.
  const Curve curve(
      {CurveKey{0, 0, 0, NAN, 0, 0, WeightedMode::Out}, CurveKey{1, 1, INFINITY, 0, 0, 0, WeightedMode::In}});
  EXPECT_NEAR(curve.Evaluate(0.3f), 0.3f, 1e-4);
}

TEST(Curve, IsReadFromDataAndHoldsItsEndsOutsideTheKeys) {
  using base::Value;
  const auto key = [](double time, double value) { return Value(Value::Map{{"time", time}, {"value", value}}); };
  // The keys come in the wrong order and must be sorted. Their tangents are flat: a quarter of the
  // way, 3/16 - 2/64 = 0.15625 of the rise of 8 makes 3.25.
  const auto curve = base::FromValue<Curve>(Value::List{key(3, 10), key(1, 2)});
  EXPECT_EQ(curve.Evaluate(0), 2);
  EXPECT_NEAR(curve.Evaluate(1.5f), 3.25f, 1e-4);
  EXPECT_EQ(curve.Evaluate(4), 10);

  const auto ease = base::FromValue<Curve>(Value::List{0.42, 0, 0.58, 1});
  EXPECT_EQ(base::FromValue<Curve>(base::ToValue(ease)), Curve::Bezier(0.42f, 0, 0.58f, 1));
  EXPECT_THROW(base::FromValue<Curve>(Value::List{0.42, 0}), base::ValueError);
}

}  // namespace
}  // namespace tessaly::engine
