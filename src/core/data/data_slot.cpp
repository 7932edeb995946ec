#include "core/data/data_slot.h"

#include "base/numbers.h"

namespace tessaly::core {

namespace {

template <class T>
T Converted(const std::optional<T>& value, std::string_view text, const char* expected) {
  if (!value) throw base::FormatError('"' + std::string(text) + "\" is not " + expected);
  return *value;
}

template <class T>
T InRange(const std::optional<T>& value, T min, T max, std::string_view text) {
  const T number = Converted(value, text, "an integer");
  if (number < min || number > max) throw base::FormatError(std::string(text) + " is out of range");
  return number;
}

}  // namespace

std::string detail::RealToText(double number) {
  return base::NumberText(number);
}

double detail::RealFromText(std::string_view text) {
  return Converted(base::ParseDouble(text), text, "a number");
}

bool detail::BoolFromText(std::string_view text) {
  return Converted(base::ParseBool(text), text, "a boolean");
}

char detail::CharFromText(std::string_view text) {
  return Converted(text.size() == 1 ? std::optional(text[0]) : std::nullopt, text, "one character");
}

std::int64_t detail::SignedFromText(std::string_view text, std::int64_t min, std::int64_t max) {
  return InRange(base::ParseInt64(text), min, max, text);
}

std::uint64_t detail::UnsignedFromText(std::string_view text, std::uint64_t max) {
  return InRange<std::uint64_t>(base::ParseUInt64(text), 0, max, text);
}

}  // namespace tessaly::core
