#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"

namespace tessaly::core {

/// JSON text to objects and back. An object is anything that `base::FieldTraits` knows: a record with `Describe`, a
/// list, a map, a number or a text.
class IJsonProvider {
 public:
  virtual ~IJsonProvider() = default;

  /// One line, without indentation.
  template <class T>
  std::string ToJson(const T& object) const {
    return Write(base::ToValue(object));
  }

  /// None for an empty text and for "null". Throws `FormatError` for a text that is not JSON or has another shape.
  template <class T>
  std::optional<T> FromJson(std::string_view text) const {
    const base::Value value = Read(text);
    return value.IsNull() ? std::nullopt : std::optional<T>(base::FromValue<T>(value));
  }

  virtual std::string Write(const base::Value& value) const = 0;
  virtual base::Value Read(std::string_view text) const = 0;
};

/// The application's provider: any JSON value.
class DotNetJsonProvider final : public base::Object, public IJsonProvider {
 public:
  std::string Write(const base::Value& value) const override;
  base::Value Read(std::string_view text) const override;
};

/// The simple provider that native messages are read with: the top of a text must be an object.
class EngineJsonProvider final : public base::Object, public IJsonProvider {
 public:
  /// Like `Read`, but an empty text is an error too.
  static base::Value ReadObject(std::string_view text);

  std::string Write(const base::Value& value) const override;
  base::Value Read(std::string_view text) const override;
};

}  // namespace tessaly::core
