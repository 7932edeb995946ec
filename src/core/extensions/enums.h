#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/errors.h"

namespace tessaly::core {

/// Whether the two have ANY bit in common: a combined flag matches by one of its bits, and zero never matches.
template <class E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flag) {
  return (static_cast<std::int64_t>(value) & static_cast<std::int64_t>(flag)) != 0;
}

/// Every member, in the order of their values read as unsigned numbers.
template <base::NamedEnum E>
std::vector<E> GetEnumValues() {
  std::vector<E> members = base::EnumValues<E>();
  std::ranges::stable_sort(members, {}, [](E member) { return static_cast<std::uint64_t>(member); });
  return members;
}

/// Calls `action` with each member that has a bit in common with `value`.
template <base::NamedEnum E, class Action>
void DoForAllFlags(E value, Action action) {
  for (const E member : GetEnumValues<E>()) {
    if (HasFlag(value, member)) action(member);
  }
}

/// How many of the lowest `significantBits` bits are set.
template <std::integral T>
constexpr int CountBits(T value, int significantBits) {
  const std::uint64_t bits = static_cast<std::make_unsigned_t<T>>(value);
  if (significantBits <= 0) return 0;
  return std::popcount(significantBits >= 64 ? bits : bits & ((std::uint64_t{1} << significantBits) - 1));
}

/// Throws `ArgumentError` unless `text` is a member's name in exactly its case.
template <base::NamedEnum E>
E ParseToEnum(std::string_view text) {
  if (const std::optional<E> member = base::ParseEnum<E>(text)) return *member;
  throw base::ArgumentError("\"" + std::string(text) + "\" is no member of " + base::TypeName(typeid(E)));
}

/// Ignores case.
template <base::NamedEnum E>
std::optional<E> TryParseToEnum(std::string_view text) {
  return base::ParseEnum<E>(text, true);
}

}  // namespace tessaly::core
