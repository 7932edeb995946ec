/*
 * Asks the theme for a boolean state and, by the answer, either tints the image with the gradient
 * off or passes the two colours from GetColors to the gradient.
 */
#include "liveops/ui/banner/live_ops_banner_gradient.h"

#include "engine/drawing/image.h"
#include "presentation/themes/theme_manager.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::liveops {

void LiveOpsBannerGradient::Describe(base::Fields& fields) {
  LiveOpsThemedGradientBase::Describe(fields);
  fields.Required("image", _image);
  fields.Required("gradient", _gradient);
  fields.Optional("solidColorStateKey", _solidColorStateKey);
  fields.Optional("solidColorKey", _solidColorKey);
}

void LiveOpsBannerGradient::Apply() {
  // A theme without this state counts as not solid and takes the gradient path.
  if (presentation::ThemeManager::GetStateStatic(_solidColorStateKey).value_or(false)) {
    _gradient->SetEnabled(false);
    if (const auto color = presentation::ThemeManager::GetColorStatic(_solidColorKey)) _image->SetColor(*color);
    return;
  }
  // White removes the tint that an earlier solid theme may have left on the image.
  _image->SetColor(engine::Color::White());
  _gradient->SetEnabled(true);
  engine::Color top, bottom;
  // Without the colours the gradient stays on with those it already had.
  if (!GetColors(top, bottom)) return;
  _gradient->Color1 = top;
  _gradient->Color2 = bottom;
  _gradient->ManualUpdate();
}

}  // namespace tessaly::liveops
