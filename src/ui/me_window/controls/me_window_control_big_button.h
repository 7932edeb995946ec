#pragma once

#include "ui/me_window/controls/me_window_control_button.h"

namespace tessaly::ui {

/// A card of its own, with a title over a subtitle.
class MeWindowControlBigButton : public MeWindowControlButton {
 public:
  MeWindowControlBigButton() : MeWindowControlButton(/*paddingVertical=*/32, /*minButtonHeight=*/82) {}

  void Describe(base::Fields& fields) override;
  void ShowLogic() override;
  void UpdateLayout() override;
  void PostUpdateLayout() override { UpdateLayout(); }

 protected:
  void OnInitialize() override;
  virtual void ConfigureTitleText() { ShowText(*_titleText, Element().LocalizationKeyTitle); }
  virtual void ConfigureSubtitleText() { ShowText(*_subtitleText, Element().LocalizationKeySubtitile); }
  virtual void ConfigureButtonHeightFromTextSize();

  /// For subclasses: this control leaves the two as the template has them.
  base::Ref<engine::TextGraphic> _badgeText;
  base::Ref<engine::Node> _badge;

 private:
  base::Ref<engine::Node> _textContainer;
  base::Ref<presentation::LocalizedLabelField> _subtitleText;
  base::Ref<engine::TextGraphic> _subtitleLabel;
  float _spaceBetweenTexts = 8;
  float _textContainerRightTablet = 16;
  float _textContainerRightPhone = 52;
};

}  // namespace tessaly::ui
