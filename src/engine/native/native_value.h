#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/errors.h"

namespace tessaly::engine {

class NativeObject;

/// An unknown class, method or field, or a value of the wrong type.
struct NativeError : base::Error {
  using Error::Error;
};

/// An argument, result or field on the native side: nothing, a truth value, a number, a text, an object or a list.
class NativeValue {
 public:
  using List = std::vector<NativeValue>;

  NativeValue() = default;
  NativeValue(std::nullptr_t) {}
  NativeValue(bool value) : _value(value) {}
  NativeValue(std::int32_t value) : _value(value) {}
  NativeValue(std::int64_t value) : _value(value) {}
  NativeValue(float value) : _value(value) {}
  NativeValue(double value) : _value(value) {}
  NativeValue(std::string value) : _value(std::move(value)) {}
  NativeValue(std::string_view value) : _value(std::string(value)) {}
  NativeValue(const char* value) : _value(std::string(value)) {}
  NativeValue(std::shared_ptr<NativeObject> value) : _value(std::move(value)) {}
  NativeValue(List value) : _value(std::move(value)) {}

  bool IsNull() const { return Is<std::monostate>(); }

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }

  /// Throws `NativeError` for another type, except that a narrower number widens and that nothing reads as an empty
  /// text, object or list.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, NativeValue>) {
      return *this;
    } else if constexpr (!std::is_void_v<T>) {
      if (Is<T>()) return std::get<T>(_value);
      if constexpr (std::is_same_v<T, std::int64_t>) {
        return As<std::int32_t>();
      } else if constexpr (std::is_same_v<T, double>) {
        return As<float>();
      } else if constexpr (std::is_class_v<T>) {
        if (IsNull()) return {};
      }
      throw NativeError("a native value is not of the type " + base::TypeName(typeid(T)));
    }
  }

  bool operator==(const NativeValue&) const = default;

 private:
  std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
               std::shared_ptr<NativeObject>, List>
      _value;
};

}  // namespace tessaly::engine
