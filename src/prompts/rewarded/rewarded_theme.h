/*
 * Gives the offer popup its own set of theme keys, one enum for colours and one for sprites, and
 * joins them in a single theme setting. The enums are the template arguments of the shared base,
 * so a key of one kind can't be passed where the other is expected.
 */
#pragma once

#include "base/enum_names.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::prompts {

/// The values are spelled as their theme keys are.
enum class RewardedThemeColorsKey {
  rw_main,
  rw_main_disabled,
  rw_callout,
  rw_callout_disabled,
  rw_background_transparent,
  rw_popup_bg,
  rw_title,
  rw_description,
  rw_icon_noad_base,
  rw_icon_noad_content,
  rw_gift_circle_bg,
  rw_gift_counter_outline,
  rw_btn_ok_shadow,
  rw_btn_cancel_highlighted,
  rw_btn_bottom_cancel,
  rw_counter_bottom,
};
// The names are listed by hand, so a value added to the enum has to be added here too.
TESSALY_ENUM_NAMES(RewardedThemeColorsKey, rw_main, rw_main_disabled, rw_callout, rw_callout_disabled,
                   rw_background_transparent, rw_popup_bg, rw_title, rw_description, rw_icon_noad_base,
                   rw_icon_noad_content, rw_gift_circle_bg, rw_gift_counter_outline, rw_btn_ok_shadow,
                   rw_btn_cancel_highlighted, rw_btn_bottom_cancel, rw_counter_bottom)

enum class RewardedThemeSpritesKey { rw_popup_bg };
// A colour has this name as well; the scoped enums keep the two apart.
TESSALY_ENUM_NAMES(RewardedThemeSpritesKey, rw_popup_bg)

/// The colours and sprites of the offer popup in one theme.
class ThemeSettingRewarded final
    : public presentation::ThemeSettingBase<RewardedThemeColorsKey, RewardedThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "Rewarded"; }
};

}  // namespace tessaly::prompts
