/*
 * Binds the colour keys of the awards window to the theme system. The enum is the key type that
 * ThemeSettingAwards hands to its base, and TESSALY_ENUM_NAMES lists the same keys a second time,
 * so the two lists have to change together. The enum of sprite keys is empty: the base takes a
 * type for sprites as well, and this setting has no sprite.
 */
#pragma once

#include "base/enum_names.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::awards {

/// The values are spelled as their theme keys are.
enum class AwardsThemeColorsKey {
  awards_cell_no_wifi,
  awards_cell_skeleton,
  awards_cell_skeleton_light,
  awards_dc_background_row_top,
  awards_dc_background_row_down,
  awards_dc_locked_cup,
  awards_dc_progress_background,
  awards_dc_complete_mark,
  awards_events_empty_icon,
  awards_standard_separator_line,
  awards_toast_bg,
  awards_toast_icon_bg,
  awards_toast_icon,
  awards_toast_title,
  awards_toast_description,
  awards_toast_btn_bg,
  awards_toast_btn_icon,
  awards_inner_bg,
  awards_dc_progress_bar,
  awards_screen_loader_icon,
  awards_screen_loader_text,
  awards_try_again,
  awards_try_again_text,
};
// Keep this in step with the enum: both hold the same 23 keys in the same order.
TESSALY_ENUM_NAMES(AwardsThemeColorsKey, awards_cell_no_wifi, awards_cell_skeleton, awards_cell_skeleton_light,
                   awards_dc_background_row_top, awards_dc_background_row_down, awards_dc_locked_cup,
                   awards_dc_progress_background, awards_dc_complete_mark, awards_events_empty_icon,
                   awards_standard_separator_line, awards_toast_bg, awards_toast_icon_bg, awards_toast_icon,
                   awards_toast_title, awards_toast_description, awards_toast_btn_bg, awards_toast_btn_icon,
                   awards_inner_bg, awards_dc_progress_bar, awards_screen_loader_icon, awards_screen_loader_text,
                   awards_try_again, awards_try_again_text)

enum class AwardsThemeSpritesKey {};

/// The colours of the awards window in one theme.
class ThemeSettingAwards final : public presentation::ThemeSettingBase<AwardsThemeColorsKey, AwardsThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "Awards"; }
};

}  // namespace tessaly::awards
