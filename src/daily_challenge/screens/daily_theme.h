/*
 * Ties the daily challenge's colours and sprites to a named section of the theme. Two enums list
 * the keys, and a macro after each repeats them so that they can be handled by name.
 * ThemeSettingsDaily joins both enums to the shared theme setting base, and two empty component
 * classes give the themed colour and themed sprite bases a type of their own in this module. A key
 * is therefore written twice, in its enum and in that enum's name list, and the two must be edited
 * together.
 */
#pragma once

#include <string>

#include "base/enum_names.h"
#include "presentation/themes/theme_setting.h"
#include "presentation/themes/themed_color.h"
#include "presentation/themes/themed_sprite.h"

// The daily challenge's own theme section: the colours and sprites its screens name.
namespace tessaly::daily_challenge {

/// Looked up by name; numbered in this order.
enum class DailyThemeColorKey {
  // No key is given an explicit value, so numbering starts at 0 here and rises by one a line. A
  // key inserted in the middle shifts all those after it: one added just before cup_locked would
  // move that key from 10 to 11.
  button_default,
  button_default_disabled,
  button_shadow,
  button_text,
  button_text_disabled,
  back_calendar_cup,
  back_calendar_month,
  back_tutorial,
  back_tutorial_cup,
  back_tutorial_star_shadow,
  // The locked and unlocked pairs put locked first and unlocked right after it: 10 and 11 here, 15
  // and 16 for the day progress, 21 and 22 for the calendar day text, 33 and 34 for the banner
  // star.
  cup_locked,
  cup_unlocked,
  cup_tutorial_back,
  // Here the disabled state comes first, 13 against 14, while the navigation bar below has enable
  // at 37 and disable at 38. Code should name the key it wants and not reach it by adding one to
  // its neighbour.
  pagination_disable,
  pagination_enable,
  day_progress_locked,
  day_progress_unlocked,
  text_default,
  text_calendar_title,
  text_calendar_day_short,
  text_calendar_day_selected,
  text_calendar_day_locked,
  text_calendar_day_unlocked,
  text_calendar_month_info,
  text_tutorial_title,
  text_tutorial_description,
  text_cup_title,
  text_cup_description,
  banner_shadow,
  banner_button_default,
  banner_play_button,
  banner_back,
  banner_title_text,
  banner_star_locked,
  banner_star_unlocked,
  banner_content_progress_bar,
  banner_content_progress_bar_back,
  nav_bar_enable,
  nav_bar_disable,
  nav_bar_separator,
  nav_bar_background,
  win_screen_rays_color,
  win_screen_description_text_color,
  win_screen_title_text_color,
  win_screen_flares_color,
  win_screen_button_text_color,
  win_screen_button_image_color,
  calendar_day_progress_bar_default,
  // Ends in select, while the matching background key two lines down ends in selected. Names are
  // matched as text, so theme data has to use each spelling as it stands.
  calendar_day_progress_bar_select,
  calendar_day_progress_bar_back_default,
  calendar_day_progress_bar_back_selected,
  calendar_day_text_default,
  calendar_day_text_selected,
  calendar_day_selected,
  calendar_arrow,
  // The top colour comes before the bottom one here, 55 and 56, but the banner gradient near the
  // end lists bottom first, 88 and 89.
  bg_gradient_top,
  bg_gradient_bottom,
  bg_gradient_top_transparent,
  foreground_win_screen_fade,
  calendar_popover_text,
  calendar_popover_background,
  calendar_popover_shadow,
  calendar_image_progress,
  calendar_play_button_text,
  calendar_play_button_shadow,
  // These keys say inactive where the first group says disabled; both spellings are separate keys
  // with their own colours.
  button_shadow_inactive,
  button_label_inactive,
  button_small_bg,
  white_button_bg_active,
  white_button_bg_pressed,
  white_button_bg_inactive,
  white_button_shadow,
  lose_screen_restart_button_text_color,
  lose_screen_restart_button_image_color,
  lose_screen_menu_button_text_color,
  lose_screen_menu_button_image_color,
  cup_screen_collect_button_text,
  calendar_fade,
  calendar_progress_bar_star_empty,
  // The word small follows star in this key but precedes it in the shadow and back keys below, so
  // a name cannot be built by one pattern for all of them.
  calendar_progress_bar_star_small_empty,
  calendar_progress_bar_star_outer_shadow,
  calendar_progress_bar_small_star_outer_shadow,
  calendar_progress_bar_star_inner_shadow,
  calendar_progress_bar_small_star_inner_shadow,
  calendar_progress_bar_star_back,
  calendar_progress_bar_small_star_back,
  calendar_progress_bar_back,
  calendar_progress_bar,
  dc_banner_gradient_bottom,
  dc_banner_gradient_top,
  dc_banner_button_text_completed,
  dc_calendar_placeholder,
  dc_calendar_placeholder_loading,
  dc_calendar_placeholder_offline_icon,
  text_banner_default,
  dc_toast_offline_icon_background,
  // The last of 97 keys, number 96. A new key added after it leaves the existing numbers alone,
  // but still needs its entry in the name list.
  dc_toast_offline_icon
};
// Repeats the enum in the same order. Keep it that way when adding, renaming or moving a key, so
// that the list can be compared with the enum line by line.
TESSALY_ENUM_NAMES(
    DailyThemeColorKey, button_default, button_default_disabled, button_shadow, button_text, button_text_disabled,
    back_calendar_cup, back_calendar_month, back_tutorial, back_tutorial_cup, back_tutorial_star_shadow, cup_locked,
    cup_unlocked, cup_tutorial_back, pagination_disable, pagination_enable, day_progress_locked, day_progress_unlocked,
    text_default, text_calendar_title, text_calendar_day_short, text_calendar_day_selected, text_calendar_day_locked,
    text_calendar_day_unlocked, text_calendar_month_info, text_tutorial_title, text_tutorial_description,
    text_cup_title, text_cup_description, banner_shadow, banner_button_default, banner_play_button, banner_back,
    banner_title_text, banner_star_locked, banner_star_unlocked, banner_content_progress_bar,
    banner_content_progress_bar_back, nav_bar_enable, nav_bar_disable, nav_bar_separator, nav_bar_background,
    win_screen_rays_color, win_screen_description_text_color, win_screen_title_text_color, win_screen_flares_color,
    win_screen_button_text_color, win_screen_button_image_color, calendar_day_progress_bar_default,
    calendar_day_progress_bar_select, calendar_day_progress_bar_back_default, calendar_day_progress_bar_back_selected,
    calendar_day_text_default, calendar_day_text_selected, calendar_day_selected, calendar_arrow, bg_gradient_top,
    bg_gradient_bottom, bg_gradient_top_transparent, foreground_win_screen_fade, calendar_popover_text,
    calendar_popover_background, calendar_popover_shadow, calendar_image_progress, calendar_play_button_text,
    calendar_play_button_shadow, button_shadow_inactive, button_label_inactive, button_small_bg, white_button_bg_active,
    white_button_bg_pressed, white_button_bg_inactive, white_button_shadow, lose_screen_restart_button_text_color,
    lose_screen_restart_button_image_color, lose_screen_menu_button_text_color, lose_screen_menu_button_image_color,
    cup_screen_collect_button_text, calendar_fade, calendar_progress_bar_star_empty,
    calendar_progress_bar_star_small_empty, calendar_progress_bar_star_outer_shadow,
    calendar_progress_bar_small_star_outer_shadow, calendar_progress_bar_star_inner_shadow,
    calendar_progress_bar_small_star_inner_shadow, calendar_progress_bar_star_back,
    calendar_progress_bar_small_star_back, calendar_progress_bar_back, calendar_progress_bar, dc_banner_gradient_bottom,
    dc_banner_gradient_top, dc_banner_button_text_completed, dc_calendar_placeholder, dc_calendar_placeholder_loading,
    dc_calendar_placeholder_offline_icon, text_banner_default, dc_toast_offline_icon_background, dc_toast_offline_icon)

enum class DailyThemeSpriteKey {
  // A separate enum with its own numbering from 0 to 3, so a sprite key and a colour key can share
  // a number; the enum type tells them apart.
  calendar_cup_back_sprite,
  cup_screen_inactive_star,
  cup_screen_active_star,
  calendar_month_back_sprite
};
TESSALY_ENUM_NAMES(DailyThemeSpriteKey, calendar_cup_back_sprite, cup_screen_inactive_star, cup_screen_active_star,
                   calendar_month_back_sprite)

/// The section "DailyChallenge" of a theme.
class ThemeSettingsDaily final : public presentation::ThemeSettingBase<DailyThemeColorKey, DailyThemeSpriteKey> {
 public:
  // Fixed text, independent of the class name: renaming the class leaves the section name alone,
  // while editing the string changes which section is meant.
  std::string SettingName() const override { return "DailyChallenge"; }
};

/// A graphic coloured by one of the daily theme's keys, following theme changes.
class DailyThemedColor final : public presentation::ThemedColorBase {};

/// An image whose sprite is one of the daily theme's sprites.
class DailyThemedSprite final : public presentation::ThemedSpriteBase {};

}  // namespace tessaly::daily_challenge
