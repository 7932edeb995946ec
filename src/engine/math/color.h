#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/fields.h"

namespace tessaly::engine {

/// Channels are nominally 0..1 and not premultiplied. In data: "#RRGGBB", "#RRGGBBAA", a name, or `[r, g, b, a]`.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {}; }
  /// From 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
  }
  /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color&) const = default;
};

/// A colour of four bytes, as vertices and pixels hold it.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  /// Clamps each channel; one that is not a number becomes 0.
  static Color32 From(Color color);
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;
};

}  // namespace tessaly::engine

template <>
struct tessaly::base::FieldTraits<tessaly::engine::Color> {
  static void Read(const Value& value, engine::Color& field, ReadContext& context);
  static Value Write(engine::Color field);
};
