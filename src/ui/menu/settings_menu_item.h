#pragma once

#include "engine/math/vector.h"
#include "ui/buttons/zor_button.h"
#include "ui/buttons/zor_toggle.h"
#include "ui/menu/zor_rounded_ui_element.h"

namespace tessaly::ui {

class TextFitContainer;

/// One row of an `ItemsMenuBlock`, which grows when its text wraps.
class SettingsMenuItem : public engine::Component {
 public:
  base::Event<SettingsMenuItem&, engine::Vec2> ItemSizeChanged;

  void Describe(base::Fields& fields) override;

  engine::Node& ItemTransform() const { return GetNode(); }
  bool IsActive() const { return _isActive; }
  /// For its block; others call `ItemsMenuBlock::SetActive`.
  void SetActive(bool isActive);
  /// A row that ends its block also loses its separator.
  void ApplyRounding(ButtonRounding rounding);

 protected:
  void OnCreate() override;
  virtual void ProcessSizeChanged(TextFitContainer& container, engine::Vec2 newSize);
  virtual void InvokeSizeChanged(engine::Vec2 newSize) { ItemSizeChanged.Raise(*this, newSize); }

 private:
  base::Ref<TextFitContainer> _textContainer;
  base::Ref<ZorRoundedUiElement> _roundedUiElement;
  base::Ref<engine::Node> _separatorObject;
  bool _isActive = true;
};

class ButtonMenuItem : public SettingsMenuItem {
 public:
  void Describe(base::Fields& fields) override;
  ZorButton& Button() const { return *_button; }

 private:
  base::Ref<ZorButton> _button;
};

class ToggleMenuItem : public SettingsMenuItem {
 public:
  void Describe(base::Fields& fields) override;
  ZorToggle& Toggle() const { return *_toggle; }

 private:
  base::Ref<ZorToggle> _toggle;
};

}  // namespace tessaly::ui
