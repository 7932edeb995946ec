#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "base/enum_names.h"
#include "base/errors.h"

// A stored record that decodes may still lie: a flipped bit reads as another number. A record lists what its code
// relies on in a `Check` member beside its `Schema` or its `Describe`, one line a value:
//
//     void Check(const base::RecordCheck& check) const {
//       check.Require(ActivePlayer <= 2, "ActivePlayer");
//       check.Known(Type, "Type");
//     }
//
// The serializer and the JSON reader (`base::FromValue`) call it on every record that they read, nested ones first. A
// failed check fails the read as bytes that do not decode do, so a data wrapper falls back to the previous copy and
// reports it the same way, and a key of the player settings reads as damaged.

namespace tessaly::base {

/// A record read from outside that decodes but holds a value its code cannot use.
struct DamagedRecordError : FormatError {
  using FormatError::FormatError;
};

/// The checks that a record's `Check` makes. Each raises `DamagedRecordError`, naming the record and the field.
class RecordCheck {
 public:
  explicit RecordCheck(const std::type_info& record) : _record(record) {}

  void Require(bool holds, std::string_view field) const {
    if (!holds) Fail(field);
  }

  /// A value that its enumeration names.
  template <NamedEnum E>
  void Known(E value, std::string_view field) const {
    Require(std::ranges::count(EnumTableOf(value).Values(), static_cast<std::int64_t>(value)) != 0, field);
  }

  template <class T>
  void OneOf(T value, std::initializer_list<T> allowed, std::string_view field) const {
    Require(std::ranges::count(allowed, value) != 0, field);
  }

  template <class T>
  void Within(T value, T low, T high, std::string_view field) const {
    if constexpr (std::floating_point<T>) Require(!std::isnan(value), field);
    Require(!(value < low) && !(high < value), field);
  }

  template <class T>
  void NotNegative(T value, std::string_view field) const {
    if constexpr (std::floating_point<T>) Require(std::isfinite(value), field);
    Require(!(value < T{}), field);
  }

  /// Seconds since 1970 that a `base::DateTime` can hold.
  void UnixSeconds(std::int64_t seconds, std::string_view field) const;
  /// The packed form of a `base::DateTime` (`ToBinary`), as a number or as its decimal text.
  void PackedDate(std::int64_t packed, std::string_view field) const;
  void PackedDate(std::string_view text, std::string_view field) const;
  /// Empty, or a name that can become a path below a folder (`base::SafePath`).
  void FileName(std::string_view name, std::string_view field) const;

  /// Every entry of `entries` is there. A container reads an entry whose class it does not describe as null, without a
  /// byte of its own, so a few bytes can hold thousands of them.
  template <class Entries>
  void AllPresent(const Entries& entries, std::string_view field) const {
    for (const auto& entry : entries) Require(entry != nullptr, field);
  }
  template <class Entries>
  void AllPresent(const std::optional<Entries>& entries, std::string_view field) const {
    if (entries) AllPresent(*entries, field);
  }

  /// Every key of `map` passes `isAllowed`.
  template <class Map, class Predicate>
  void Keys(const Map& map, Predicate isAllowed, std::string_view field) const {
    for (const auto& entry : map) Require(isAllowed(entry.first), field);
  }

 private:
  [[noreturn]] void Fail(std::string_view field) const;

  const std::type_info& _record;
};

template <class T>
concept CheckedRecord = requires(const T& record, const RecordCheck& check) {
  record.Check(check);
};

/// Checks `record` when its type declares a check.
template <class T>
void CheckRecord(const T& record) {
  if constexpr (CheckedRecord<T>) record.Check(RecordCheck(typeid(T)));
}

}  // namespace tessaly::base
