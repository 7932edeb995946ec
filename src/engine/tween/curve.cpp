/*
 * Evaluates a keyed curve by treating each pair of neighbouring keys as a cubic Bézier in both
 * time and value. Evaluate finds the pair by binary search, which relies on the constructor having
 * sorted the keys. Between then solves for the Bézier parameter at the given time and computes the
 * value there. An ease given by four control values becomes two weighted keys, so it takes the
 * same path.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace tessaly::engine {
namespace {

// With handles of a third, the control times 0, 1/3, 2/3 and 1 are evenly spaced, and the Bézier
// parameter equals the share of time passed.
constexpr float kUnweighted = 1.0f / 3;
/// Enough halvings to use up a float's precision.
constexpr int kSolveSteps = 24;

double CubicBezier(double p0, double p1, double p2, double p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * t * (u * p1 + t * p2) + t * t * t * p3;
}

float Between(const CurveKey& from, const CurveKey& to, float time) {
  const bool weighsOut = from.weightedMode == WeightedMode::Out || from.weightedMode == WeightedMode::Both;
  const bool weighsIn = to.weightedMode == WeightedMode::In || to.weightedMode == WeightedMode::Both;
  const float outWeight = weighsOut ? from.outWeight : kUnweighted;
  const float inWeight = weighsIn ? to.inWeight : kUnweighted;
  const float span = to.time - from.time;
  // A handle without length has no slope, even when dividing by that length has made it infinite.
  const float rise = outWeight == 0 ? 0 : from.outTangent * outWeight * span;
  const float fall = inWeight == 0 ? 0 : to.inTangent * inWeight * span;
  // An infinite tangent on a handle with length makes a step: the earlier key's value holds until
  // the next key.
  const bool isStep = !std::isfinite(rise) || !std::isfinite(fall);
  if (isStep || time == from.time) return from.value;

  // The span is above zero here, because Evaluate picks a next key that is strictly later than the
  // time.
  const double share = (time - from.time) / span;
  double low = 0;
  double high = 1;
  // Halving works because time rises with the parameter while both weights lie within 0..1. For
  // unweighted keys and a share of 0.3, the middle 0.5 is too late and becomes the high end, then
  // 0.25 is too early and becomes the low end.
  for (int step = 0; step < kSolveSteps; ++step) {
    const double middle = (low + high) / 2;
    (CubicBezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
  }
  return static_cast<float>(CubicBezier(from.value, from.value + rise, to.value - fall, to.value, (low + high) / 2));
}

}  // namespace

void CurveKey::Describe(base::Fields& fields) {
  fields.Required("time", time);
  fields.Required("value", value);
  fields.Optional("inTangent", inTangent);
  fields.Optional("outTangent", outTangent);
  fields.Optional("inWeight", inWeight);
  fields.Optional("outWeight", outWeight);
  fields.Optional("weightedMode", weightedMode);
}

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
  // Keys at the same time keep their given order, which makes a jump: from that time on, the last
  // of them counts.
  std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

Curve Curve::Linear() {
  return Curve({CurveKey{0, 0, 1, 1}, CurveKey{1, 1, 1, 1}});
}

Curve Curve::Bezier(float x1, float y1, float x2, float y2) {
  // An upright handle has no slope to store, so it is tilted by a hair.
  constexpr float kLeastWeight = 1e-6f;
  // Between multiplies tangent by weight, which gives the control point back: (0.25, 0.1) is
  // stored as slope 0.4 and weight 0.25. A flat handle has slope 0 at any length, so it needs no
  // least weight.
  const float outWeight = y1 == 0 ? x1 : std::max(x1, kLeastWeight);
  const float inWeight = y2 == 1 ? 1 - x2 : std::max(1 - x2, kLeastWeight);
  return Curve({CurveKey{0, 0, 0, y1 == 0 ? 0 : y1 / outWeight, 0, outWeight, WeightedMode::Out},
                CurveKey{1, 1, y2 == 1 ? 0 : (1 - y2) / inWeight, 0, inWeight, 0, WeightedMode::In}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // This is the first key later than the time, so a time exactly on a key belongs to the stretch
  // that starts there.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
  if (next == _keys.begin()) return next->value;
  return next == _keys.end() ? _keys.back().value : Between(*(next - 1), *next, time);
}

}  // namespace tessaly::engine

namespace tessaly::base {

void FieldTraits<engine::Curve>::Read(const Value& value, engine::Curve& field, ReadContext& context) {
  // The first element tells the two forms apart. An empty list has none and is read as a list of
  // keys.
  if (!value.AsList().empty() && value.AsList().front().IsNumber()) {
    const auto points = FromValue<std::vector<float>>(value);
    if (points.size() != 4) value.Fail("expected the four control values [x1, y1, x2, y2]");
    field = engine::Curve::Bezier(points[0], points[1], points[2], points[3]);
  } else {
    std::vector<engine::CurveKey> keys;
    FromValue(value, keys, context);
    field = engine::Curve(std::move(keys));
  }
}

Value FieldTraits<engine::Curve>::Write(const engine::Curve& field) {
  // A curve read from four control values is written as its two keys.
  return ToValue(field.Keys());
}

}  // namespace tessaly::base
