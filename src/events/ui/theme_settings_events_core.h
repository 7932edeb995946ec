/*
 * Names the colours and the sprite that a theme can give to the framework's popups, and ties both
 * key sets to one theme setting. Each enum is paired with a list of its names, and the setting's
 * base class is built on the two enums.
 */
#pragma once

#include "base/enum_names.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::events {

/// The values are spelled as their theme keys are.
enum class EventsCoreThemeColorKey {
  // Renaming a value here also changes the theme key it stands for, so theme data has to follow.
  um_ev_core_popup_out,
  um_ev_core_popup_bg,
  um_ev_core_popup_title,
  um_ev_core_popup_text,
  um_ev_core_popup_timer_text,
  um_ev_core_popup_btn_bg,
  um_ev_core_popup_btn_text,
  um_ev_core_popup_btn_shadow,
  um_ev_core_popup_btn_empty_bg,
  um_ev_core_popup_dots_on,
  um_ev_core_popup_dots_off,
  um_ev_core_popup_loader,
  um_ev_core_popup_no_wifi,
  um_ev_core_popup_counter_outline,
  um_ev_core_popup_counter_bg,
  um_ev_core_popup_counter_text,
  um_ev_core_popup_reward_icon,
  um_ev_core_popup_reward_icon_bg,
};
// Repeats the enum's values by hand, so a value added or renamed above has to be changed here as
// well.
TESSALY_ENUM_NAMES(EventsCoreThemeColorKey, um_ev_core_popup_out, um_ev_core_popup_bg, um_ev_core_popup_title,
                   um_ev_core_popup_text, um_ev_core_popup_timer_text, um_ev_core_popup_btn_bg,
                   um_ev_core_popup_btn_text, um_ev_core_popup_btn_shadow, um_ev_core_popup_btn_empty_bg,
                   um_ev_core_popup_dots_on, um_ev_core_popup_dots_off, um_ev_core_popup_loader,
                   um_ev_core_popup_no_wifi, um_ev_core_popup_counter_outline, um_ev_core_popup_counter_bg,
                   um_ev_core_popup_counter_text, um_ev_core_popup_reward_icon, um_ev_core_popup_reward_icon_bg)

enum class EventsCoreThemeSpriteKey { um_ev_core_popup_bg };
// The colour enum has a value of this same name. Both are scoped enums, so the two do not clash.
TESSALY_ENUM_NAMES(EventsCoreThemeSpriteKey, um_ev_core_popup_bg)

/// The colours and the panel of the framework's own popups in one theme.
class ThemeSettingsEventsCore final
    : public presentation::ThemeSettingBase<EventsCoreThemeColorKey, EventsCoreThemeSpriteKey> {
 public:
  std::string SettingName() const override { return "Events.Core"; }
};

}  // namespace tessaly::events
