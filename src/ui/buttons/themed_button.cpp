/*
 * Writes theme colours into a button: OnApply takes a copy of its state colours, lets each
 * property change one state, and sets the result once. States without a property keep their
 * colour, and the later of two properties for one state wins.
 */
#include "ui/buttons/themed_button.h"

#include "base/errors.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::ui {

void ThemeButtonProperty::Describe(base::Fields& fields) {
  fields.Required("state", State);
  fields.Key("key", Key, presentation::ThemedKeyType::kColor);
  fields.Optional("useAlpha", UseAlpha);
}

void ThemedButton::Describe(base::Fields& fields) {
  fields.Optional("button", _button);
  fields.Optional("properties", _properties);
}

void ThemedButton::OnApply() {
  if (!_button) return;
  engine::StateColors colors = _button->Colors();
  for (const ThemeButtonProperty& property : _properties) ApplyButtonPropertyToBlock(property, colors);
  _button->SetColors(colors);
}

void ThemedButton::ApplyButtonPropertyToBlock(const ThemeButtonProperty& property, engine::StateColors& colors) {
  const auto color = presentation::ThemeManager::GetColorStatic(property.Key);
  // Comes before the range check, so a bad state throws only when its key has a colour.
  if (!color) return;
  if (property.State < ButtonState::Normal || property.State > ButtonState::Disabled) {
    throw base::ArgumentOutOfRangeError("no button state " + base::EnumName(property.State));
  }
  colors.Set(property.State, property.UseAlpha ? *color : color->WithAlpha(colors.Get(property.State).a));
}

}  // namespace tessaly::ui
