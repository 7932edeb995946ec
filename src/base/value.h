#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace tessaly::base {

class Object;

/// A value that is not what its reader needs. `Origin` is that of the offending value.
class ValueError : public FormatError {
 public:
  ValueError(const std::string& message, std::uint32_t origin) : FormatError(message), _origin(origin) {}
  std::uint32_t Origin() const { return _origin; }

 private:
  std::uint32_t _origin;
};

/// A tree of plain data with the shapes of JSON; maps keep their order. It carries templates, settings and JSON texts
/// to and from described objects. The `As` functions throw `ValueError` for a value of another kind.
class Value {
 public:
  /// `Reference` points at a live object, and exists only while an object is being cloned.
  enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, List, Map, Reference };
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;

  Value();
  Value(bool flag);
  template <std::integral T>
  Value(T number) : Value(Kind::Integer, static_cast<std::int64_t>(number)) {}
  Value(double number);
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  Value(List items);
  Value(Map members);
  static Value ReferenceTo(Object* object);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }

  bool AsBool() const;
  /// Also takes a real number that is whole.
  std::int64_t AsInteger() const;
  double AsReal() const;
  const std::string& AsText() const;
  const List& AsList() const;
  List& AsList();
  const Map& AsMap() const;
  Map& AsMap();
  Object* AsReference() const;

  /// The member of that name; null when there is none or this is no map.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  /// The member of that name; throws when there is none.
  const Value& At(std::string_view key) const;
  /// Adds or replaces a member. A null value becomes a map.
  Value& Set(std::string_view key, Value value);

  /// A number by which whoever parsed the value can tell where it stood; 0 when unknown.
  std::uint32_t Origin() const { return _origin; }
  void SetOrigin(std::uint32_t origin) { _origin = origin; }
  [[noreturn]] void Fail(const std::string& message) const;

  /// Compares contents, not origins.
  bool operator==(const Value& other) const;

 private:
  Value(Kind kind, std::int64_t integer);
  void Expect(Kind kind, const char* what) const;

  Kind _kind = Kind::Null;
  std::uint32_t _origin = 0;
  union Scalar {
    std::int64_t integer;
    double real;
    Object* object;
  } _scalar{};
  std::string _text;
  List _items;
  Map _members;
};

}  // namespace tessaly::base
