#pragma once

#include "engine/math/vector.h"

namespace tessaly::engine {

/// An upright rectangle by its bottom-left corner and its size. In data: `[x, y, width, height]`.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  /// The left and bottom edges belong to the rectangle, the other two do not.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  constexpr bool Overlaps(const Rect& other) const {
    return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
  }
  /// Whether `inner` lies wholly inside, its edges on this one's included.
  constexpr bool Encloses(const Rect& inner) const {
    return inner.x >= x && inner.y >= y && inner.Max().x <= Max().x && inner.Max().y <= Max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from four edges. In data: one number for all, or a map with any of the four names.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr Rect Shrink(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
  }
  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

}  // namespace tessaly::engine

template <>
struct tessaly::base::FieldTraits<tessaly::engine::Rect> {
  static void Read(const Value& value, engine::Rect& field, ReadContext& context);
  static Value Write(const engine::Rect& field);
};

template <>
struct tessaly::base::FieldTraits<tessaly::engine::Insets> {
  static void Read(const Value& value, engine::Insets& field, ReadContext& context);
  static Value Write(const engine::Insets& field);
};
