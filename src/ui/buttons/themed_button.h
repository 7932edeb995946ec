#pragma once

#include <vector>

#include "engine/widgets/button.h"
#include "presentation/themes/themed_component.h"

namespace tessaly::ui {

using ButtonState = engine::SelectionState;

struct ThemeButtonProperty {
  ButtonState State = ButtonState::Normal;
  std::string Key;
  /// Otherwise the state keeps the alpha it has.
  bool UseAlpha = true;

  void Describe(base::Fields& fields);
};

/// Takes the colours of a button's states from the theme. They tint its target graphic, which is therefore white.
/// In data: `{button: ".", properties: [{state: Pressed, key: primary_pressed}]}`.
class ThemedButton : public presentation::ThemedComponent {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void OnApply() override;
  virtual void ApplyButtonPropertyToBlock(const ThemeButtonProperty& property, engine::StateColors& colors);

 private:
  base::Ref<engine::Button> _button;
  std::vector<ThemeButtonProperty> _properties;
};

}  // namespace tessaly::ui
