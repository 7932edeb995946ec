/*
 * Gives the live-ops part of the theme its typed keys, one enum for colours and one for sprites,
 * and binds both to the theme base in a setting named "LiveOps". Each enum is followed by a list
 * of its names, so that a key can also be handled as text.
 */
#pragma once

#include "base/enum_names.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::liveops {

/// The live-ops colours of the game's theme; each key is spelled as its member.
enum class LiveOpsThemeColorsKey {
  lo_popup_bg,
  lo_popup_text,
  lo_popup_btn_shadow,
  lo_popup_paginator_inactive,
  lo_popup_main_color,
  lo_popup_title,
  lo_award_placeholder,
  lo_award_placeholder_side,
  lo_award_skeleton,
  lo_award_no_wifi,
  lo_reward_bg,
  lo_counter_text,
  lo_icon_frame,
  lo_icon_shadow,
  lo_main_btn_text,
  lo_postcard_paginator_inactive,
  lo_postcard_elements_active,
  lo_postcard_elements_pressed,
  lo_tutorial_element_bg,
  lo_map_elements_pressed,
};
// The members are repeated here by hand, so a colour added to the enum has to be added to this
// list as well.
TESSALY_ENUM_NAMES(LiveOpsThemeColorsKey, lo_popup_bg, lo_popup_text, lo_popup_btn_shadow, lo_popup_paginator_inactive,
                   lo_popup_main_color, lo_popup_title, lo_award_placeholder, lo_award_placeholder_side,
                   lo_award_skeleton, lo_award_no_wifi, lo_reward_bg, lo_counter_text, lo_icon_frame, lo_icon_shadow,
                   lo_main_btn_text, lo_postcard_paginator_inactive, lo_postcard_elements_active,
                   lo_postcard_elements_pressed, lo_tutorial_element_bg, lo_map_elements_pressed)

enum class LiveOpsThemeSpritesKey { lo_popup_bg, lo_postcard_bg };
// `lo_popup_bg` is also a colour key; the enums are scoped, so the two never mix.
TESSALY_ENUM_NAMES(LiveOpsThemeSpritesKey, lo_popup_bg, lo_postcard_bg)

/// The live-ops section of the game's theme.
class ThemeSettingLiveOps final : public presentation::ThemeSettingBase<LiveOpsThemeColorsKey, LiveOpsThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "LiveOps"; }
};

}  // namespace tessaly::liveops
