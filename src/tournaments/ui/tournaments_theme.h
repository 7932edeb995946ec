/*
 * Names the colours and sprites that a theme can set for the tournaments, and binds them to the
 * generic theme classes. The two key enums parameterise the section class, while the themed
 * graphic takes its behaviour from its base.
 */
#pragma once

#include "presentation/themes/theme_setting.h"
#include "presentation/themes/themed_color.h"

namespace tessaly::tournaments {

/// The tournaments' colours; the values are spelled as their theme keys are.
enum class TournamentsThemeColorsKey {
  // The spelling is part of the contract with the theme data, so renaming a value here also
  // changes the key it stands for.
  tn_title,
  tn_description,
  tn_window_bg,
  tn_popup_bg,
  tn_main,
  tn_btn_ok_shadow,
  tn_pagination_on,
  tn_pagination_off,
  tn_player_selector,
  tn_player_divider,
  tn_callout,
  tn_header_color,
  tn_widget_asc,
  tn_widget_desc,
  tn_loader_color,
  tn_player,
  tn_player_highlighted,
  tn_player_widget,
  tn_player_highlighted_widget,
  tn_player_selector_widget,
  tn_player_divider_widget,
  tn_segmented_controls_bg,
  tn_segmented_controls_deselect_text,
  tn_segmented_controls_counter_bg,
  tn_segmented_controls_counter_text,
  tn_segmented_controls_separator,
};
// Repeats the enumerators above in the same order. A colour that is added, renamed or removed
// there needs the same change here.
TESSALY_ENUM_NAMES(TournamentsThemeColorsKey, tn_title, tn_description, tn_window_bg, tn_popup_bg, tn_main,
                   tn_btn_ok_shadow, tn_pagination_on, tn_pagination_off, tn_player_selector, tn_player_divider,
                   tn_callout, tn_header_color, tn_widget_asc, tn_widget_desc, tn_loader_color, tn_player,
                   tn_player_highlighted, tn_player_widget, tn_player_highlighted_widget, tn_player_selector_widget,
                   tn_player_divider_widget, tn_segmented_controls_bg, tn_segmented_controls_deselect_text,
                   tn_segmented_controls_counter_bg, tn_segmented_controls_counter_text,
                   tn_segmented_controls_separator)

enum class TournamentsThemeSpritesKey { tn_popup_bg };
// Sprites have their own scoped enum, so `tn_popup_bg` can exist both as a colour and as a sprite
// without a clash.
TESSALY_ENUM_NAMES(TournamentsThemeSpritesKey, tn_popup_bg)

/// The tournaments' section of a theme.
class ThemeSettingTournaments final
    : public presentation::ThemeSettingBase<TournamentsThemeColorsKey, TournamentsThemeSpritesKey> {
 public:
  std::string SettingName() const override { return "Tournaments"; }
};

/// A graphic coloured by one of the tournaments' keys.
class ThemedColorTournaments final : public presentation::ThemedColorBase {};

}  // namespace tessaly::tournaments
