#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, never through the locale. The parsers allow white space around the number and a leading
// sign, and give nothing for any other text or for a value that does not fit.

namespace tessaly::base {

std::optional<int> ParseInt(std::string_view text, int radix = 10);
std::optional<std::int64_t> ParseInt64(std::string_view text, int radix = 10);
std::optional<std::uint32_t> ParseUInt(std::string_view text, int radix = 10);
std::optional<std::uint64_t> ParseUInt64(std::string_view text, int radix = 10);

/// Finite values only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same value.
std::string NumberText(float value);
std::string NumberText(double value);

template <std::integral T>
std::string NumberText(T value) {
  return std::to_string(value);
}

/// Drops the fraction. Unlike a cast it is defined for every value: it stops at the type's limits, and NaN gives 0.
template <std::integral T>
constexpr T SaturatingCast(double value) {
  if (value != value) return 0;
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

}  // namespace tessaly::base
