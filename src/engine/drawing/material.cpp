/*
 * Finds shaders by name in a fixed table and keeps materials that pair one with named colours.
 * Shaders are handed around as pointers into that table, which has static storage, so the pointers
 * stay valid and nobody frees them. A material's pointer is never left null by its setter, which
 * is why `GetShader` can dereference it unchecked.
 */
#include "engine/drawing/material.h"

#include "engine/scene/redraw.h"

namespace tessaly::engine {

const Shader* Shader::Find(std::string_view name) {
  static constexpr Shader kShaders[] = {{kDefault, false},
                                        {kAdditive, true},
                                        {kText, false},
                                        {kMultiplyThenOverlay, false, true},
                                        {kParticlesAdditive, true}};
  for (const Shader& shader : kShaders) {
    if (shader.name == name) return &shader;
  }
  return nullptr;
}

void Material::Describe(base::Fields& fields) {
  fields.Optional("shader", _shader);
  fields.Optional("colors", _colors);
}

base::Ref<Material> Material::Copy() const {
  const base::Ref<Material> copy = CreateAsset<Material>();
  copy->SetName(Name());
  copy->_shader = _shader;
  copy->_colors = _colors;
  return copy;
}

void Material::SetShader(const Shader* shader) {
  _shader = shader ? shader : Shader::Find(Shader::kDefault);
  RequestRedraw();
}

Color Material::GetColor(std::string_view name) const {
  const auto found = _colors.find(name);
  // White is neutral for a colour that multiplies. `ColorGrade::Of` needs another neutral and so
  // asks `HasColor` first.
  return found == _colors.end() ? Color::White() : found->second;
}

void Material::SetColor(std::string_view name, Color color) {
  // The map owns its keys, so storing needs a string, while lookups compare the view directly.
  _colors.insert_or_assign(std::string(name), color);
  RequestRedraw();
}

}  // namespace tessaly::engine

namespace tessaly::base {

void FieldTraits<const engine::Shader*>::Read(const Value& value, const engine::Shader*& field, ReadContext&) {
  const engine::Shader* shader = engine::Shader::Find(value.AsText());
  // Unlike null in `SetShader`, an unknown name in data does not fall back to the default.
  if (!shader) value.Fail("unknown shader \"" + value.AsText() + "\"");
  field = shader;
}

Value FieldTraits<const engine::Shader*>::Write(const engine::Shader* field) {
  return field->name;
}

}  // namespace tessaly::base
