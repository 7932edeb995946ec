#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/enum_names.h"

namespace tessaly::base {

/// One value for `Format`: a number, a text, a truth value ("True", "False"), an enumeration (by name where it has
/// names), an optional (empty when absent), or anything with a `ToString`.
class FormatArg {
 public:
  FormatArg(std::string text) : _text(std::move(text)) {}
  FormatArg(std::string_view text) : _text(text) {}
  FormatArg(const char* text) : _text(text ? text : "") {}

  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> FormatArg(T value) {
    if constexpr (std::same_as<T, bool>) {
      _text = value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
      _text = value;
    } else if constexpr (NamedEnum<T>) {
      _text = EnumName(value);
    } else if constexpr (std::floating_point<T>) {
      _kind = std::same_as<T, float> ? Kind::Float : Kind::Double;
      _real = value;
    } else {
      _kind = std::is_unsigned_v<T> ? Kind::Unsigned : Kind::Signed;
      _integer = static_cast<std::int64_t>(value);
    }
  }

  template <class T>
  requires requires(const T& value) { value.ToString(); }
  FormatArg(const T& value) : _text(value.ToString()) {}

  template <class T>
  FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg("")) {}

  /// `style` is what follows the colon in a placeholder; only numbers heed it.
  std::string Write(std::string_view style) const;

 private:
  enum class Kind { Text, Signed, Unsigned, Float, Double };

  Kind _kind = Kind::Text;
  std::string _text;
  std::int64_t _integer = 0;
  double _real = 0;
};

/// `Format` for a number of values that is known only at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills placeholders of the form {index[,width][:style]}; "{{" and "}}" are single braces. Number styles are D2
/// (padded), X2 and x2 (hexadecimal), F2 (decimals), N0 (thousands), and pictures such as 00, 0.00, 0.## and #,0.
/// Patterns come from translations and servers, so nothing throws: a malformed placeholder, or one without a value,
/// stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace tessaly::base
