/*
 * Turns text into numbers or truth values, and real numbers into text. The number parsers all go
 * through ParseNumber, so one set of rules governs them, and failure is an empty optional.
 */
#include "base/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "base/strings.h"

namespace tessaly::base {
namespace {

// The integer parsers pass a radix; the real ones pass none, as their from_chars takes no such
// argument.
template <class T, class... Radix>
std::optional<T> ParseNumber(std::string_view text, Radix... radix) {
  text = Trim(text);
  // from_chars accepts no plus sign. Leaving "+-5" untouched makes it fail there instead of
  // passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, radix...);
  // Stopping before the end rejects "12px"; the last test rejects "inf" and "nan", which
  // from_chars accepts.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text, int radix) {
  return ParseNumber<int>(text, radix);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, int radix) {
  return ParseNumber<std::int64_t>(text, radix);
}

std::optional<std::uint32_t> ParseUInt(std::string_view text, int radix) {
  return ParseNumber<std::uint32_t>(text, radix);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text, int radix) {
  return ParseNumber<std::uint64_t>(text, radix);
}

std::optional<float> ParseFloat(std::string_view text) {
  return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return {};
}

std::string NumberText(float value) {
  return fmt::to_string(value);
}

std::string NumberText(double value) {
  return fmt::to_string(value);
}

}  // namespace tessaly::base
