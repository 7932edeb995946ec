#pragma once

#include "ui/me_window/controls/me_window_control.h"

namespace tessaly::engine {
class Button;
class Image;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizedLabelField;
}

namespace tessaly::ui {

/// The base of the controls that can be pressed and, on tablets, selected: an icon, a title and a chevron on a ground.
class MeWindowControlButton : public MeWindowControl {
 public:
  void Describe(base::Fields& fields) override;

  void Subscribe() override;
  void Unsubscribe() override;
  void Select() override;
  void Deselect() override;
  void OnThemeChanged() override;

 protected:
  MeWindowControlButton(float paddingVertical, float minButtonHeight)
      : _paddingVertical(paddingVertical), _minButtonHeight(minButtonHeight) {}

  virtual void SetSelectedColors();
  virtual void SetDeselectedColors();
  virtual void OnButtonClick();
  virtual void ConfigureIcon();
  /// Only a phone has one, as only there a press leads away from the list.
  virtual void ConfigureChevron();

  /// Shows the text of `key` at once, so that it can be measured; an empty key hides the label.
  static void ShowText(presentation::LocalizedLabelField& label, const std::string& key);
  void FitAround(float textsHeight);

  base::Ref<engine::Image> _backgroundImage;
  base::Ref<engine::TextGraphic> _titleLabel;
  base::Ref<presentation::LocalizedLabelField> _titleText;
  bool Selected = false;

 private:
  base::Ref<engine::Button> _button;
  base::Ref<engine::Image> _icon;
  base::Ref<engine::Node> _chevron;
  float _paddingVertical;
  float _minButtonHeight;
};

}  // namespace tessaly::ui
