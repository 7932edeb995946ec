// How vectors, colours and rectangles are written in data.

#include <initializer_list>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace tessaly::base {
namespace {

// Writes straight into the caller's fields, in list order. The list must have exactly as many
// items as there are targets.
void ReadNumbers(const Value& value, std::initializer_list<float*> targets) {
  if (!value.IsList() || value.AsList().size() != targets.size()) {
    value.Fail("expected a list of " + std::to_string(targets.size()) + " numbers");
  }
  auto item = value.AsList().begin();
  for (float* target : targets) *target = static_cast<float>(item++->AsReal());
}

// Gives `Insets` the `Describe` that reading from a map by name needs. It adds no data, so
// assigning it back to a plain `Insets` loses nothing.
struct NamedInsets : engine::Insets {
  void Describe(Fields& fields) {
    fields.Optional("left", left);
    fields.Optional("top", top);
    fields.Optional("right", right);
    fields.Optional("bottom", bottom);
  }
};

}  // namespace

void FieldTraits<engine::Vec2>::Read(const Value& value, engine::Vec2& field, ReadContext&) {
  // A single number fills both components: 2 reads as (2, 2).
  if (value.IsNumber()) {
    field = engine::Vec2::Uniform(static_cast<float>(value.AsReal()));
  } else {
    ReadNumbers(value, {&field.x, &field.y});
  }
}

// Writes the list form even when both components are equal, which `Read` accepts as well.
Value FieldTraits<engine::Vec2>::Write(engine::Vec2 field) {
  return Value::List{field.x, field.y};
}

// Unlike `Vec2`, this takes no single number for all components.
void FieldTraits<engine::Vec3>::Read(const Value& value, engine::Vec3& field, ReadContext&) {
  ReadNumbers(value, {&field.x, &field.y, &field.z});
}

Value FieldTraits<engine::Vec3>::Write(engine::Vec3 field) {
  return Value::List{field.x, field.y, field.z};
}

void FieldTraits<engine::Color>::Read(const Value& value, engine::Color& field, ReadContext&) {
  // The list form needs alpha too: [1, 0, 0] does not pass the count check, whereas "#F00" gets
  // its alpha from the parser.
  if (value.IsList()) return ReadNumbers(value, {&field.r, &field.g, &field.b, &field.a});
  // In formats such as YAML an unquoted # starts a comment, so the colour would not arrive as
  // text.
  if (!value.IsText()) value.Fail("expected a colour; one that starts with # needs quotes");
  const auto color = engine::Color::Parse(value.AsText());
  if (!color) value.Fail("'" + value.AsText() + "' is not a colour");
  field = *color;
}

// Numbers keep fractions and channels beyond 0..1, which hex digits could not hold.
Value FieldTraits<engine::Color>::Write(engine::Color field) {
  return Value::List{field.r, field.g, field.b, field.a};
}

void FieldTraits<engine::Rect>::Read(const Value& value, engine::Rect& field, ReadContext&) {
  ReadNumbers(value, {&field.x, &field.y, &field.width, &field.height});
}

Value FieldTraits<engine::Rect>::Write(const engine::Rect& field) {
  return Value::List{field.x, field.y, field.width, field.height};
}

void FieldTraits<engine::Insets>::Read(const Value& value, engine::Insets& field, ReadContext& context) {
  if (value.IsNumber()) {
    field.left = field.top = field.right = field.bottom = static_cast<float>(value.AsReal());
  } else if (value.IsList()) {
    // The order is left, top, right, bottom, and `Write` has to keep to it.
    ReadNumbers(value, {&field.left, &field.top, &field.right, &field.bottom});
  } else {
    // Reading starts from four zeros, not from the old values of `field`.
    NamedInsets named;
    FromValue(value, named, context);
    field = named;
  }
}

Value FieldTraits<engine::Insets>::Write(const engine::Insets& field) {
  return Value::List{field.left, field.top, field.right, field.bottom};
}

}  // namespace tessaly::base
