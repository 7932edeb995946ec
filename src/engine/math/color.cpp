/*
 * Turns hex digits or a colour name into float channels, and float channels into bytes.
 */
#include "engine/math/color.h"

#include <charconv>
#include <utility>

namespace tessaly::engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", Color::Black()},        {"blue", Color::Rgb(0x0000FF)}, {"clear", Color::Clear()},
    {"green", Color::Rgb(0x00FF00)},  {"grey", Color::Rgb(0x808080)}, {"orange", Color::Rgb(0xFF8000)},
    {"purple", Color::Rgb(0xA020F0)}, {"red", Color::Rgb(0xFF0000)},  {"white", Color::White()},
    {"yellow", Color::Rgb(0xFFEB04)},
};

std::optional<Color> ParseHex(std::string_view digits) {
  // "F80" has one digit per channel and "FF8000" two. Five digits count as width 2 and fail the
  // length check, as does an empty text.
  const std::size_t width = digits.size() <= 4 ? 1 : 2;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
  // Alpha stays 1 when the digits give only three channels.
  float channels[] = {0, 0, 0, 1};
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    const char* begin = digits.data() + i * width;
    unsigned channel = 0;
    // Parsing stops at the first character that is no hex digit, so the whole width must have been
    // consumed.
    if (std::from_chars(begin, begin + width, channel, 16).ptr != begin + width) return std::nullopt;
    // Both widths reach 1: "F" is 15/15, and "8" equals "88".
    channels[i] = static_cast<float>(channel) / (width == 1 ? 15 : 255);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint8_t ToByte(float channel) {
  // The range is tested before the cast, which is undefined for values a byte cannot hold. Adding
  // 0.5 rounds: 0.5 becomes 128.
  return channel > 0 ? static_cast<std::uint8_t>(channel < 1 ? channel * 255 + 0.5f : 255) : 0;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) return color;
  }
  return std::nullopt;
}

Color32 Color32::From(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace tessaly::engine
