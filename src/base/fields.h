#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/enum_names.h"
#include "base/record_check.h"
#include "base/ref.h"
#include "base/value.h"

namespace tessaly::base {

/// The class or interface that a `Ref` field wants.
struct RefTarget {
  const std::type_info& type;
  bool (*accepts)(Object& candidate);
};

/// What reading needs to know about the world around the value. The defaults suit plain JSON.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  /// Whether unknown members and missing required fields are errors, as they are in templates and settings.
  virtual bool IsStrict() const { return false; }
  /// The object that a reference names, or null for a null value. Throws `ValueError` when there is none.
  virtual Object* Resolve(const Value& reference, const RefTarget& target);
  /// Told of each field declared with `Fields::Key`, so that the content builder can refuse unknown keys.
  virtual void CheckKey(std::string_view /*domain*/, const Value& /*key*/) {}
};

/// How a `T` is read from and written to a `Value`. Provided here for booleans, numbers, texts, enumerations, `Value`,
/// `Ref`, `std::optional`, `std::shared_ptr`, vectors, maps, and anything with a `Describe(Fields&)`.
template <class T>
struct FieldTraits;

/// One field with its type erased.
struct FieldSlot {
  std::string_view name;
  bool isRequired;
  std::string_view keyDomain;
  const std::type_info& type;
  void* address;
  void (*read)(const Value& value, void* address, ReadContext& context);
  Value (*write)(const void* address);
  /// Written by every version of a stored record, so that data without it is damaged.
  bool isAlwaysWritten = false;
};

/// The visitor that a class lists its data fields to, in its one `Describe`. That list serves templates, cloning,
/// settings and JSON alike.
class Fields {
 public:
  virtual ~Fields() = default;

  template <class T>
  void Required(std::string_view name, T& field) {
    Visit(SlotOf(name, field, true, {}));
  }

  /// A field that keeps its initial value when the data leaves it out.
  template <class T>
  void Optional(std::string_view name, T& field) {
    Visit(SlotOf(name, field, false, {}));
  }

  /// A field of a stored record that every version of the record has written: missing, it fails the read as damage
  /// does, even where missing fields are no error. A renamed member would otherwise read as the field's default.
  template <class T>
  void Written(std::string_view name, T& field) {
    FieldSlot slot = SlotOf(name, field, false, {});
    slot.isAlwaysWritten = true;
    Visit(slot);
  }

  /// An optional text that, unless empty, must be one of the keys of `domain`, such as the text or theme keys.
  void Key(std::string_view name, std::string& field, std::string_view domain);
  /// The same, for a text that the data must give.
  void RequiredKey(std::string_view name, std::string& field, std::string_view domain);

 protected:
  virtual void Visit(const FieldSlot& slot) = 0;

 private:
  template <class T>
  static FieldSlot SlotOf(std::string_view name, T& field, bool isRequired, std::string_view keyDomain) {
    return {name, isRequired, keyDomain, typeid(T), &field, &ReadErased<T>, &WriteErased<T>};
  }
  template <class T>
  static void ReadErased(const Value& value, void* address, ReadContext& context) {
    FieldTraits<T>::Read(value, *static_cast<T*>(address), context);
  }
  template <class T>
  static Value WriteErased(const void* address) {
    return FieldTraits<T>::Write(*static_cast<const T*>(address));
  }
};

/// Fills `target` from `value`. Throws `ValueError`.
template <class T>
void FromValue(const Value& value, T& target, ReadContext& context) {
  FieldTraits<T>::Read(value, target, context);
}

template <class T>
T FromValue(const Value& value) {
  ReadContext context;
  T target{};
  FromValue(value, target, context);
  return target;
}

template <class T>
Value ToValue(const T& source) {
  return FieldTraits<T>::Write(source);
}

}  // namespace tessaly::base

#include "base/field_traits.h"
