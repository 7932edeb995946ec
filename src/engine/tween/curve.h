#pragma once

#include <vector>

#include "base/fields.h"

namespace tessaly::engine {

/// Which of a key's two weights count. The others are a third, which makes a plain Hermite spline.
enum class WeightedMode { None, In, Out, Both };
TESSALY_ENUM_NAMES(WeightedMode, None, In, Out, Both)

/// A tangent is a slope; a weight is the length of its handle, as a share of the time to the neighbouring key.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = 0;
  float outWeight = 0;
  WeightedMode weightedMode = WeightedMode::None;

  void Describe(base::Fields& fields);
  bool operator==(const CurveKey&) const = default;
};

/// A value over time, as cubic Béziers between keys. In data: a list of keys, or the control points `[x1, y1, x2, y2]`
/// of an ease from (0, 0) to (1, 1).
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys);

  static Curve Linear();
  /// The ease from (0, 0) to (1, 1) with these control points.
  static Curve Bezier(float x1, float y1, float x2, float y2);

  /// In order of time.
  const std::vector<CurveKey>& Keys() const { return _keys; }
  bool IsEmpty() const { return _keys.empty(); }
  /// The time of the last key.
  float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

  /// Values may overshoot the keys'. Outside the keys the nearest one holds, and an empty curve gives 0.
  float Evaluate(float time) const;

  bool operator==(const Curve&) const = default;

 private:
  std::vector<CurveKey> _keys;
};

}  // namespace tessaly::engine

template <>
struct tessaly::base::FieldTraits<tessaly::engine::Curve> {
  static void Read(const Value& value, engine::Curve& field, ReadContext& context);
  static Value Write(const engine::Curve& field);
};
