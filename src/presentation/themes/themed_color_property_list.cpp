#include "presentation/themes/themed_color_property_list.h"

#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::presentation {
namespace {

class ColorSetter final : public base::Fields {
 public:
  ColorSetter(std::string_view name, engine::Color color) : _name(name), _color(color) {}

 private:
  void Visit(const base::FieldSlot& slot) override {
    if (slot.name == _name && slot.type == typeid(engine::Color)) *static_cast<engine::Color*>(slot.address) = _color;
  }

  std::string_view _name;
  engine::Color _color;
};

}  // namespace

void ThemedColorPropertyList::ThemedColorProperty::Describe(base::Fields& fields) {
  fields.Key("key", Key, ThemedKeyType::kColor);
  fields.Required("name", Name);
}

void ThemedColorPropertyList::Describe(base::Fields& fields) {
  fields.Optional("target", _target);
  fields.Optional("properties", _properties);
}

void ThemedColorPropertyList::OnApply() {
  if (!_target || _properties.empty()) return;
  for (const ThemedColorProperty& property : _properties) {
    const auto color = ThemeManager::GetColorStatic(property.Key);
    if (!color) continue;
    ColorSetter setter(property.Name, *color);
    _target->Describe(setter);
  }

  // The fields were written past their setters, so nothing knows yet that the picture has changed.
  if (const auto listener = _target.As<IColorPropertyListener>()) listener->OnColorPropertiesChanged();
  if (const auto graphic = _target->GetNode().GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace tessaly::presentation
