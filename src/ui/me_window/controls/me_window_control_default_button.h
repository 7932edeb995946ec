#pragma once

#include "ui/me_window/controls/me_window_control_button.h"

namespace tessaly::ui {

/// A row that joins the others of its group into one rounded block.
class MeWindowControlDefaultButton : public MeWindowControlButton {
 public:
  MeWindowControlDefaultButton() : MeWindowControlButton(/*paddingVertical=*/22, /*minButtonHeight=*/44) {}

  void Describe(base::Fields& fields) override;
  void ShowLogic() override;
  void UpdateLayout() override;
  void PostUpdateLayout() override { ConfigureGroupBackground(); }

 protected:
  void OnInitialize() override;
  virtual void ConfigureText() { ShowText(*_titleText, Element().LocalizationKeyTitle); }
  virtual void ConfigureIconBackColor();
  virtual void ConfigureGroupBackground();
  virtual void ConfigureButtonHeightFromTextSize();

 private:
  base::Ref<engine::Image> _iconBack;
  /// Rounded on top. Turned over, it serves the last row.
  base::Ref<engine::Sprite> _firstElementSprite;
  base::Ref<engine::Sprite> _middleElementSprite;
  base::Ref<engine::Sprite> _oneElementSprite;
};

}  // namespace tessaly::ui
