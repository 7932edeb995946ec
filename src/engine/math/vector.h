/*
 * Defines the vectors that carry points, sizes and scales, and the axis that selects a component.
 * Arithmetic works component by component and returns new values, and the compound assignments are
 * built on it. Indexing by `Axis` lets one piece of layout code serve both directions. The traits
 * at the end declare how vectors are read from data and written back.
 */
#pragma once

#include <cmath>

#include "base/enum_names.h"
#include "base/fields.h"

namespace tessaly::engine {

enum class Axis { Horizontal, Vertical };
TESSALY_ENUM_NAMES(Axis, Horizontal, Vertical)

/// A point, size or scale. y points up. In data: `[x, y]`, or one number for both.
struct Vec2 {
  float x = 0;
  float y = 0;

  static constexpr Vec2 Uniform(float value) { return {value, value}; }

  // Returns a reference, so `size[axis] = 5` changes the vector itself.
  constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }
  constexpr Vec2 WithX(float value) const { return {value, y}; }
  constexpr Vec2 WithY(float value) const { return {x, value}; }
  // (3, 4) has length 5.
  float Length() const { return std::sqrt(x * x + y * y); }

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Scales each component and is not the dot product: (2, 3) * (4, 5) is (8, 15), whereas `Dot`
  // gives 23.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  // A zero in `other` makes only that component infinite or NaN.
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  // Compares exactly, so a rounding difference makes two vectors unequal, and one that holds NaN
  // does not equal itself.
  bool operator==(const Vec2&) const = default;
};

// Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
constexpr float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

inline float Distance(Vec2 a, Vec2 b) {
  return (a - b).Length();
}

/// For the few places that carry a depth along. Nothing is drawn differently for it. In data: `[x, y, z]`.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  bool operator==(const Vec3&) const = default;
};

}  // namespace tessaly::engine

// Stands outside `tessaly::engine` because a specialisation must be declared in a namespace that
// encloses its template, and has to be seen before a use would instantiate that template.
template <>
struct tessaly::base::FieldTraits<tessaly::engine::Vec2> {
  static void Read(const Value& value, engine::Vec2& field, ReadContext& context);
  static Value Write(engine::Vec2 field);
};

template <>
struct tessaly::base::FieldTraits<tessaly::engine::Vec3> {
  static void Read(const Value& value, engine::Vec3& field, ReadContext& context);
  static Value Write(engine::Vec3 field);
};
