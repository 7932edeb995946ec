/*
 * Converts between Value and typed fields by choosing a FieldTraits specialization from the
 * field's type at compile time. Records pass through a type-erased Describe callback into the
 * shared reader and writer, while containers and optionals call FromValue and ToValue again for
 * what they hold, so types nest freely. One ReadContext travels down through a whole read, which
 * makes strictness and reference lookup apply to nested fields too. Writing needs no context.
 */
#pragma once

// The standard field types. Include base/fields.h, not this file.

namespace tessaly::base {

namespace detail {
using DescribeFunction = void (*)(void* record, Fields& fields);
void ReadRecord(const Value& value, void* record, DescribeFunction describe, ReadContext& context);
Value WriteRecord(void* record, DescribeFunction describe);
std::int64_t ReadInteger(const Value& value, std::int64_t min, std::int64_t max);
std::int64_t ReadEnum(const Value& value, const EnumTable* names);
std::string ReadText(const Value& value);
/// The key of a map with numbers or enumerations for keys.
Value KeyToValue(const std::string& key, std::uint32_t origin);
}  // namespace detail

template <class T>
concept Described = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

// Both names are needed: a set has a key_type but no mapped_type and must not match.
template <class T>
concept MapLike = requires {
  typename T::key_type;
  typename T::mapped_type;
};

template <Described T>
struct FieldTraits<T> {
  // Gives each record type a plain function of the DescribeFunction form, so that the shared
  // reader and writer need not be templates.
  static void Describe(void* record, Fields& fields) { static_cast<T*>(record)->Describe(fields); }
  static void Read(const Value& value, T& field, ReadContext& context) {
    detail::ReadRecord(value, &field, &Describe, context);
    // Reached only when all fields have been read, since an exception from ReadRecord skips it.
    CheckRecord(field);
  }
  // The cast is needed because one Describe serves reading and writing and so takes a mutable
  // record; the writer itself only reads through the field addresses.
  static Value Write(const T& field) { return detail::WriteRecord(const_cast<T*>(&field), &Describe); }
};

template <>
struct FieldTraits<bool> {
  static void Read(const Value& value, bool& field, ReadContext&) { field = value.AsBool(); }
  static Value Write(bool field) { return field; }
};

template <std::integral T>
struct FieldTraits<T> {
  // An 8-byte type uses the limits of int64, because the maximum of uint64 would not fit
  // ReadInteger's parameters. Narrower types use their own, so a uint8 field takes 255 and refuses
  // 256.
  static void Read(const Value& value, T& field, ReadContext&) {
    using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
    field = static_cast<T>(detail::ReadInteger(value, Limits::min(), Limits::max()));
  }
  static Value Write(T field) { return field; }
};

template <std::floating_point T>
struct FieldTraits<T> {
  static void Read(const Value& value, T& field, ReadContext&) { field = static_cast<T>(value.AsReal()); }
  static Value Write(T field) { return static_cast<double>(field); }
};

template <>
struct FieldTraits<std::string> {
  static void Read(const Value& value, std::string& field, ReadContext&) { field = detail::ReadText(value); }
  static Value Write(const std::string& field) { return field; }
};

template <>
struct FieldTraits<Value> {
  static void Read(const Value& value, Value& field, ReadContext&) { field = value; }
  static Value Write(const Value& field) { return field; }
};

/// Read from a number or, with `TESSALY_ENUM_NAMES`, from a name in any case; written as a number.
template <class T>
requires std::is_enum_v<T>
struct FieldTraits<T> {
  static void Read(const Value& value, T& field, ReadContext&) {
    const EnumTable* names = nullptr;
    if constexpr (NamedEnum<T>) names = &EnumTableOf(T{});
    field = static_cast<T>(detail::ReadEnum(value, names));
  }
  static Value Write(T field) { return static_cast<std::int64_t>(field); }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static bool Accepts(Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }
  static void Read(const Value& value, Ref<T>& field, ReadContext& context) {
    // The default Resolve does not call Accepts, so there it is this cast that turns an object of
    // another type into null.
    field = dynamic_cast<T*>(context.Resolve(value, {typeid(T), &Accepts}));
  }
  static Value Write(const Ref<T>& field) { return field ? Value::ReferenceTo(AsObject(field.Get())) : Value(); }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& field, ReadContext& context) {
    // Null clears an earlier value, and emplace starts from a fresh T, so members that the data
    // leaves out do not keep old contents.
    field.reset();
    if (!value.IsNull()) FromValue(value, field.emplace(), context);
  }
  static Value Write(const std::optional<T>& field) { return field ? ToValue(*field) : Value(); }
};

template <class T>
struct FieldTraits<std::shared_ptr<T>> {
  static void Read(const Value& value, std::shared_ptr<T>& field, ReadContext& context) {
    // Each read makes a new object, so other holders of the old one do not see it change.
    field = value.IsNull() ? nullptr : std::make_shared<T>();
    if (field) FromValue(value, *field, context);
  }
  static Value Write(const std::shared_ptr<T>& field) { return field ? ToValue(*field) : Value(); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& field, ReadContext& context) {
    field.clear();
    if (value.IsNull()) return;
    for (const Value& item : value.AsList()) {
      // An element joins the list only once it is read whole. Reading into a local also suits
      // std::vector<bool>, whose items cannot be bound to a bool reference.
      T element{};
      FromValue(item, element, context);
      field.push_back(std::move(element));
    }
  }
  static Value Write(const std::vector<T>& field) {
    Value::List items;
    for (const T& element : field) items.push_back(ToValue(element));
    return items;
  }
};

/// Keys are texts, numbers or enumerations.
template <MapLike T>
struct FieldTraits<T> {
  static void Read(const Value& value, T& field, ReadContext& context) {
    field.clear();
    if (value.IsNull()) return;
    for (const auto& [name, member] : value.AsMap()) {
      typename T::key_type key{};
      if constexpr (std::is_same_v<decltype(key), std::string>) {
        key = name;
      } else {
        // JSON-style member names are text, so a key "7" is turned into the number 7 before it is
        // read as an integer key.
        FromValue(detail::KeyToValue(name, member.Origin()), key, context);
      }
      // Two names can give one key, such as an enumeration name in two spellings of case; the
      // later member is then read into the existing entry.
      FromValue(member, field[key], context);
    }
  }
  static Value Write(const T& field) {
    Value::Map members;
    for (const auto& [key, mapped] : field) members.emplace_back(detail::ReadText(ToValue(key)), ToValue(mapped));
    return members;
  }
};

}  // namespace tessaly::base
