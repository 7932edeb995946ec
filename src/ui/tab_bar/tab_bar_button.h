#pragma once

#include <functional>
#include <vector>

#include "presentation/themes/themed_component.h"
#include "ui/tab_bar/tab_bar_button_type.h"
#include "ui/theme/ui_elements_theme.h"

namespace tessaly::engine {
class Button;
class Graphic;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// One tab of a `TabBarController`.
class TabBarButton final : public presentation::ThemedComponent {
 public:
  TabBarButtonType Type = TabBarButtonType::Empty;
  base::Ref<engine::TextGraphic> Text;

  void Describe(base::Fields& fields) override;

  /// Whether it is the active tab.
  bool State() const { return _state; }
  void SetState(bool state);

  /// Makes the label show its localized text now, so that it can be measured.
  void InitializeText();
  void OnSubscribe(std::function<void(TabBarButtonType)> onClick);
  void OnUnsubscribe();

  float GetPreferredWidth() const;
  void SetWidth(float width);
  /// Anchors it to the left edge of the bar, at full height.
  void SetCommonLayoutParameters();
  void SetXPosition(float x);

 private:
  void OnApply() override { SetState(_state); }

  base::Ref<engine::Button> _button;
  std::vector<base::Ref<engine::Graphic>> _graphics;
  float _extraButtonSpaceTablet = 70;
  UiElementsThemeColorKey _enabledColorKey = UiElementsThemeColorKey::tab_bar_enable;
  UiElementsThemeColorKey _disabledColorKey = UiElementsThemeColorKey::tab_bar_disable;
  bool _state = false;
};

}  // namespace tessaly::ui
