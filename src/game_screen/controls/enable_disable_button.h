#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::ui {
class ZorButton;
}

namespace tessaly::game_screen {

/// A button of the game field, with the colours of its two states.
class EnableDisableButton : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Switches the button, not the component: it hides `Component::SetEnabled`.
  virtual void SetEnabled(bool isEnabled);

  ui::ZorButton& ZorButton() const { return *_zorButton; }
  bool IsEnabledByDefault() const { return _enabledByDefault; }

 protected:
  void OnCreate() override { SetEnabled(_enabledByDefault); }

  engine::Color ActiveColorBlue = engine::Color::Rgb(0x2E86ED);
  engine::Color DisabledColorBlue = engine::Color::Rgb(0xAEB3C0);
  engine::Color ActiveBackColor = engine::Color::Rgb(0xF0F4F9);
  engine::Color DisableBackColor = engine::Color::Rgb(0xEAEEF3);
  engine::Color ActiveTextColor = engine::Color::Rgb(0xFFFFFF);
  engine::Color DisabledTextColor = engine::Color::Rgb(0xAEB3C0);

 private:
  base::Ref<ui::ZorButton> _zorButton;
  bool _enabledByDefault = true;
};

}  // namespace tessaly::game_screen
