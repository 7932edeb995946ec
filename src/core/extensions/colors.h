#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace tessaly::core {

constexpr engine::Color SetR(engine::Color color, float r) {
  return {r, color.g, color.b, color.a};
}
constexpr engine::Color SetG(engine::Color color, float g) {
  return {color.r, g, color.b, color.a};
}
constexpr engine::Color SetB(engine::Color color, float b) {
  return {color.r, color.g, b, color.a};
}
constexpr engine::Color SetA(engine::Color color, float a) {
  return color.WithAlpha(a);
}
/// `other` with the alpha of `color`.
constexpr engine::Color SetRGB(engine::Color color, engine::Color other) {
  return other.WithAlpha(color.a);
}
/// Leaves the alpha alone, and does not clamp.
constexpr engine::Color MultiplayRGB(engine::Color color, float coef) {
  return SetRGB(color, color * coef);
}

/// "#RRGGBB" and "#RRGGBBAA". A channel outside 0..1 is not clamped, and takes more digits.
std::string ToStringHexRGB(engine::Color color);
std::string ToStringHexRGBA(engine::Color color);

/// `text` inside a colour or size tag of the rich label.
std::string ToStringColorize(std::string_view text, engine::Color32 color);
std::string ToStringColorize(std::string_view text, engine::Color color);
std::string ToStringSized(std::string_view text, float size);

}  // namespace tessaly::core
