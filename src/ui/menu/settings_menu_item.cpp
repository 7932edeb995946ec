/*
 * Keeps one menu row's node, separator and rounded background in step with what its block asks
 * for, and passes size changes of its text container on as its own. `SetActive` and
 * `ApplyRounding` both write the separator's state, so the later call decides.
 */
#include "ui/menu/settings_menu_item.h"

#include "engine/scene/node.h"
#include "ui/text_fitting/text_fit_container.h"

namespace tessaly::ui {

void SettingsMenuItem::Describe(base::Fields& fields) {
  fields.Optional("textContainer", _textContainer);
  fields.Optional("roundedUiElement", _roundedUiElement);
  fields.Optional("separatorObject", _separatorObject);
}

void SettingsMenuItem::SetActive(bool isActive) {
  GetNode().SetActive(isActive);
  _isActive = isActive;
  if (_separatorObject) _separatorObject->SetActive(isActive);
}

void SettingsMenuItem::ApplyRounding(ButtonRounding rounding) {
  // A row without a rounded background keeps its separator as it is, even at the end of the block.
  if (!_roundedUiElement) return;
  if (_roundedUiElement->Rounding() != rounding) _roundedUiElement->SetRounding(rounding);
  // Square lower corners mean that another row follows, so Bottom and Around hide the separator.
  const bool hasRowBelow = rounding == ButtonRounding::None || rounding == ButtonRounding::Top;
  if (_separatorObject) _separatorObject->SetActive(hasRowBelow);
}

void SettingsMenuItem::OnCreate() {
  if (_textContainer) _textContainer->ContainerSizeChanged.Subscribe(this, &SettingsMenuItem::ProcessSizeChanged);
}

void SettingsMenuItem::ProcessSizeChanged(TextFitContainer& /*container*/, engine::Vec2 newSize) {
  InvokeSizeChanged(newSize);
}

void ButtonMenuItem::Describe(base::Fields& fields) {
  SettingsMenuItem::Describe(fields);
  fields.Required("button", _button);
}

void ToggleMenuItem::Describe(base::Fields& fields) {
  SettingsMenuItem::Describe(fields);
  fields.Required("toggle", _toggle);
}

}  // namespace tessaly::ui
