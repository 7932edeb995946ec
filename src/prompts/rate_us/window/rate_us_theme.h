/*
 * Names the theme colours of the rate-us window and declares the theme types bound to them. The
 * enum of sprites is empty, so only colours can be themed by key.
 */
#pragma once

#include "presentation/themes/theme_setting.h"
#include "presentation/themes/themed_color.h"
#include "presentation/themes/themed_sprite.h"

namespace tessaly::prompts {

/// The values are spelled as their theme keys are.
enum class RateThemeColorsKey {
  image_blackout,
  image_background,
  image_button_yes,
  image_button_yes_shadow,
  image_button_no,
  text_title,
  text_description,
  text_yes,
  text_no,
  // Used by RateUsWindowView::ApplyTheme, which sets it as the pressed colour of the No button.
  image_button_no_pressed,
};
// Keep this list in step with the enum: a new key has to be added in both places.
TESSALY_ENUM_NAMES(RateThemeColorsKey, image_blackout, image_background, image_button_yes, image_button_yes_shadow,
                   image_button_no, text_title, text_description, text_yes, text_no, image_button_no_pressed)

enum class RateThemeSpritesKey {};

class ThemeSettingsRateUs final : public presentation::ThemeSettingBase<RateThemeColorsKey, RateThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "RateUs"; }
};

class ThemedColorRateUs final : public presentation::ThemedColorBase {};
class ThemedSpriteRateUs final : public presentation::ThemedSpriteBase {};

}  // namespace tessaly::prompts
