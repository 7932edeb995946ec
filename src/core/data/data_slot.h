#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"
#include "core/json/json_provider.h"

namespace tessaly::core {

/// Booleans, characters, numbers and texts are stored as plain text; everything else, enumerations too, as JSON.
template <class T>
inline constexpr bool IsSimpleType = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

/// A caller's variable as a key/value provider sees it, with its type erased. A `From` function that throws leaves
/// the variable as it was.
class DataSlot {
 public:
  virtual ~DataSlot() = default;

  /// The plain text of a simple type, otherwise JSON.
  virtual std::string ToText(const IJsonProvider& json) const = 0;
  /// Throws `FormatError` for a text that does not convert, also for a number out of range.
  virtual void FromText(std::string_view text, const IJsonProvider& json) = 0;

  virtual base::Value ToValue() const = 0;
  virtual void FromValue(const base::Value& value) = 0;

  /// The variable itself when it has exactly this type, otherwise null.
  virtual base::Bytes* AsBytes() const = 0;
  virtual std::string* AsText() const = 0;
};

namespace detail {
std::string RealToText(double number);
double RealFromText(std::string_view text);
bool BoolFromText(std::string_view text);
char CharFromText(std::string_view text);
std::int64_t SignedFromText(std::string_view text, std::int64_t min, std::int64_t max);
std::uint64_t UnsignedFromText(std::string_view text, std::uint64_t max);
}  // namespace detail

/// The slot of a `T`, which must outlive it.
template <class T>
class TypedSlot final : public DataSlot {
 public:
  explicit TypedSlot(T& variable) : _variable(variable) {}

  std::string ToText([[maybe_unused]] const IJsonProvider& json) const override {
    if constexpr (!IsSimpleType<T>) {
      return json.ToJson(_variable);
    } else if constexpr (std::is_same_v<T, bool>) {
      return _variable ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, std::string>) {
      return std::string() + _variable;
    } else if constexpr (std::is_floating_point_v<T>) {
      return detail::RealToText(_variable);
    } else {
      return std::to_string(_variable);
    }
  }

  void FromText(std::string_view text, [[maybe_unused]] const IJsonProvider& json) override {
    using Limits = std::numeric_limits<T>;
    if constexpr (!IsSimpleType<T>) {
      FromValue(json.Read(text));
    } else if constexpr (std::is_same_v<T, std::string>) {
      _variable = text;
    } else if constexpr (std::is_same_v<T, bool>) {
      _variable = detail::BoolFromText(text);
    } else if constexpr (std::is_same_v<T, char>) {
      _variable = detail::CharFromText(text);
    } else if constexpr (std::is_floating_point_v<T>) {
      _variable = static_cast<T>(detail::RealFromText(text));
    } else if constexpr (std::is_signed_v<T>) {
      _variable = static_cast<T>(detail::SignedFromText(text, Limits::min(), Limits::max()));
    } else {
      _variable = static_cast<T>(detail::UnsignedFromText(text, Limits::max()));
    }
  }

  base::Value ToValue() const override { return base::ToValue(_variable); }
  void FromValue(const base::Value& value) override { _variable = value.IsNull() ? T{} : base::FromValue<T>(value); }

  base::Bytes* AsBytes() const override { return As<base::Bytes>(); }
  std::string* AsText() const override { return As<std::string>(); }

 private:
  template <class Wanted>
  Wanted* As() const {
    if constexpr (std::is_same_v<T, Wanted>) return &_variable;
    return nullptr;
  }

  T& _variable;
};

}  // namespace tessaly::core
