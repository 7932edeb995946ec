#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/enum_names.h"
#include "base/ordered_map.h"

namespace tessaly::base {
class DateTime;
}

namespace tessaly::platform {

/// A text that may be absent, which is not the same as empty.
using OptionalText = std::optional<std::string_view>;

/// The value of an event's parameter. Booleans and finite numbers are written bare; texts, dates and enumerations (by
/// name) in quotes; an absent value as an empty text.
class AnalyticsValue {
 public:
  AnalyticsValue() = default;
  AnalyticsValue(std::nullopt_t) {}
  AnalyticsValue(std::string text) : _value(std::move(text)) {}
  AnalyticsValue(std::string_view text) : _value(std::string(text)) {}
  AnalyticsValue(const char* text) : _value(std::string(text ? text : "")) {}
  AnalyticsValue(const base::DateTime& dateTime);

  template <class T>
  requires std::is_arithmetic_v<T> AnalyticsValue(T number) {
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
      _value = number;
    } else if constexpr (std::is_signed_v<T>) {
      _value = static_cast<std::int64_t>(number);
    } else {
      _value = static_cast<std::uint64_t>(number);
    }
  }

  template <base::NamedEnum E>
  AnalyticsValue(E member) : _value(base::EnumName(member)) {}

  template <class T>
  AnalyticsValue(const std::optional<T>& value) : AnalyticsValue(value ? AnalyticsValue(*value) : AnalyticsValue()) {}

  void AppendJson(std::string& json) const;

  bool operator==(const AnalyticsValue&) const = default;

 private:
  std::variant<std::string, bool, std::int64_t, std::uint64_t, float, double> _value;
};

using AnalyticsParams = base::OrderedMap<std::string, AnalyticsValue>;

/// Appends `text` as a JSON string. Tab, line feed, carriage return, quote and backslash get their short escapes, and
/// other control characters `\u00XX`.
void AppendQuoted(std::string& json, std::string_view text);

}  // namespace tessaly::platform
