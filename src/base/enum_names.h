#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives an enumeration its names. Write it after the enumeration, in the same namespace:
///
///     enum class FitMode { Horizontal, Vertical, All };
///     TESSALY_ENUM_NAMES(FitMode, Horizontal, Vertical, All)
#define TESSALY_ENUM_NAMES(Type, ...)                                           \
  [[maybe_unused]] inline const ::tessaly::base::EnumTable& EnumTableOf(Type) { \
    using enum Type;                                                            \
    static const ::tessaly::base::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
    return table;                                                               \
  }

namespace tessaly::base {

/// The names and numbers of one enumeration.
class EnumTable {
 public:
  template <class E>
  EnumTable(std::string_view names, std::initializer_list<E> values) : _names(SplitNames(names)) {
    for (const E value : values) _values.push_back(static_cast<std::int64_t>(value));
  }

  /// The name, or the number in digits when it has none.
  std::string NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view name, bool ignoreCase) const;
  const std::vector<std::int64_t>& Values() const { return _values; }

 private:
  static std::vector<std::string_view> SplitNames(std::string_view names);

  std::vector<std::string_view> _names;
  std::vector<std::int64_t> _values;
};

template <class E>
concept NamedEnum = requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const auto value = EnumTableOf(E{}).ValueOf(name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every named value, in the order listed.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const std::int64_t value : EnumTableOf(E{}).Values()) values.push_back(static_cast<E>(value));
  return values;
}

}  // namespace tessaly::base
