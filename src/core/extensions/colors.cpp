/*
 * Writes colours as hex digits and wraps text in rich label tags, with both Hex helpers ending in
 * the integer one.
 */
#include "core/extensions/colors.h"

#include <cstdio>

#include "base/numbers.h"
#include "engine/math/scalar.h"

namespace tessaly::core {

namespace {

std::string Hex(int channel) {
  // Room for the eight digits of a negative channel and the terminator.
  char digits[9];
  std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(channel));
  return digits;
}

std::string Hex(float channel) {
  // 1.2 becomes 306 and prints as the three digits 132.
  return Hex(engine::RoundToInt(channel * 255));
}

}  // namespace

std::string ToStringHexRGB(engine::Color color) {
  return '#' + Hex(color.r) + Hex(color.g) + Hex(color.b);
}

std::string ToStringHexRGBA(engine::Color color) {
  return ToStringHexRGB(color) + Hex(color.a);
}

std::string ToStringColorize(std::string_view text, engine::Color32 color) {
  // Integer channels pick the integer Hex, so they are not scaled by 255 again.
  return "<color=#" + Hex(color.r) + Hex(color.g) + Hex(color.b) + Hex(color.a) + '>' + std::string(text) + "</color>";
}

std::string ToStringColorize(std::string_view text, engine::Color color) {
  const auto toByte = [](float channel) {
    // Without the clamp, 1.2 would wrap from 306 to 50 in a byte.
    return static_cast<std::uint8_t>(engine::RoundToInt(engine::Clamp01(channel) * 255));
  };
  return ToStringColorize(text, engine::Color32{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)});
}

std::string ToStringSized(std::string_view text, float size) {
  return "<size=" + base::NumberText(size) + '>' + std::string(text) + "</size>";
}

}  // namespace tessaly::core
