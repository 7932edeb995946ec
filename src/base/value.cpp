#include "base/value.h"

#include <cmath>

namespace tessaly::base {

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Through a copy, because `other` may be one of this value's own members.
Value& Value::operator=(const Value& other) {
  return *this = Value(other);
}

Value::Value(Kind kind, std::int64_t integer) : _kind(kind), _scalar{.integer = integer} {}
Value::Value(bool flag) : Value(Kind::Bool, flag) {}
Value::Value(double number) : _kind(Kind::Real), _scalar{.real = number} {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(List items) : _kind(Kind::List), _items(std::move(items)) {}
Value::Value(Map members) : _kind(Kind::Map), _members(std::move(members)) {}

Value Value::ReferenceTo(Object* object) {
  Value value(Kind::Reference, 0);
  value._scalar.object = object;
  return value;
}

void Value::Fail(const std::string& message) const {
  throw ValueError(message, _origin);
}

void Value::Expect(Kind kind, const char* what) const {
  if (_kind != kind) Fail(std::string("expected ") + what);
}

bool Value::AsBool() const {
  Expect(Kind::Bool, "true or false");
  return _scalar.integer != 0;
}

std::int64_t Value::AsInteger() const {
  if (_kind == Kind::Real && std::trunc(_scalar.real) == _scalar.real && std::abs(_scalar.real) < 0x1p63) {
    return static_cast<std::int64_t>(_scalar.real);
  }
  Expect(Kind::Integer, "a whole number");
  return _scalar.integer;
}

double Value::AsReal() const {
  if (_kind == Kind::Integer) return static_cast<double>(_scalar.integer);
  Expect(Kind::Real, "a number");
  return _scalar.real;
}

const std::string& Value::AsText() const {
  Expect(Kind::Text, "a text");
  return _text;
}

const Value::List& Value::AsList() const {
  Expect(Kind::List, "a list");
  return _items;
}

Value::List& Value::AsList() {
  return const_cast<List&>(std::as_const(*this).AsList());
}

const Value::Map& Value::AsMap() const {
  Expect(Kind::Map, "a map");
  return _members;
}

Value::Map& Value::AsMap() {
  return const_cast<Map&>(std::as_const(*this).AsMap());
}

Object* Value::AsReference() const {
  Expect(Kind::Reference, "a reference");
  return _scalar.object;
}

const Value* Value::Find(std::string_view key) const {
  for (const auto& [name, member] : _members) {
    if (name == key) return &member;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) {
  return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
  const Value* member = Find(key);
  if (!member) Fail("'" + std::string(key) + "' is missing");
  return *member;
}

Value& Value::Set(std::string_view key, Value value) {
  if (IsNull()) _kind = Kind::Map;
  if (Value* member = Find(key)) return *member = std::move(value);
  return AsMap().emplace_back(key, std::move(value)).second;
}

bool Value::operator==(const Value& other) const {
  if (_kind != other._kind) return IsNumber() && other.IsNumber() && AsReal() == other.AsReal();
  if (_kind == Kind::Real) return _scalar.real == other._scalar.real;
  if (_kind == Kind::Reference) return _scalar.object == other._scalar.object;
  return _scalar.integer == other._scalar.integer && _text == other._text && _items == other._items &&
         _members == other._members;
}

}  // namespace tessaly::base
