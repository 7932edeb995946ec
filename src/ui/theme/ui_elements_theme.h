/*
 * Lists the colour and sprite keys of the shared widgets and joins them in one theme setting. The
 * keys are plain enum values that a widget stores and turns into a colour when it paints, as
 * TabBarButton does through ThemeManager. Each enum is followed by a list of its names, and the
 * two have to be kept in step.
 */
#pragma once

#include "base/enum_names.h"
#include "presentation/themes/theme_setting.h"

namespace tessaly::ui {

/// The values are spelled as their theme keys are.
enum class UiElementsThemeColorKey {
  // The spelling of a value is part of its meaning here. Renaming one changes the key a theme has
  // to provide, so the theme data must change with it.
  main_color,
  // The default for the active tab in TabBarButton; tab_bar_disable is the default for the others.
  tab_bar_enable,
  tab_bar_disable,
  tab_bar_separator,
  tab_bar_background,
  tab_bar_button_background,
  segmented_controls_bg,
  segmented_controls_deselect_text,
  segmented_controls_counter_bg,
  segmented_controls_counter_text,
  segmented_controls_separator,
  modal_blackout_full,
  modal_blackout_content,
  popup_background,
  popup_title,
  popup_text,
  button_color,
  ui_elements_button_shadow,
  button_empty_color,
  screen_loader_bg,
  screen_loader_text,
  screen_loader_icon,
  toast_background,
  toast_offline_icon_background,
  toast_offline_icon,
  toast_cross_icon_background,
  toast_cross_icon,
  toast_title_text,
  toast_description_text,
  toast_shadow,
  me_window_background,
  me_window_title_background,
  me_window_title_text,
  me_window_button_background,
  me_window_button_title,
  me_window_button_subtitle,
  me_window_description,
  me_window_button_chevron,
  me_window_horizontal_separator,
  me_window_vertical_separator,
  me_window_tablet_selected_color,
  me_window_big_button_icon_background,
  me_window_title_text_selected,
  me_window_button_badge_color,
  me_window_back_button_background,
  me_window_fade,
};
// A value added to, removed from or renamed in the enum needs the same change here, in the same
// spelling.
TESSALY_ENUM_NAMES(UiElementsThemeColorKey, main_color, tab_bar_enable, tab_bar_disable, tab_bar_separator,
                   tab_bar_background, tab_bar_button_background, segmented_controls_bg,
                   segmented_controls_deselect_text, segmented_controls_counter_bg, segmented_controls_counter_text,
                   segmented_controls_separator, modal_blackout_full, modal_blackout_content, popup_background,
                   popup_title, popup_text, button_color, ui_elements_button_shadow, button_empty_color,
                   screen_loader_bg, screen_loader_text, screen_loader_icon, toast_background,
                   toast_offline_icon_background, toast_offline_icon, toast_cross_icon_background, toast_cross_icon,
                   toast_title_text, toast_description_text, toast_shadow, me_window_background,
                   me_window_title_background, me_window_title_text, me_window_button_background,
                   me_window_button_title, me_window_button_subtitle, me_window_description, me_window_button_chevron,
                   me_window_horizontal_separator, me_window_vertical_separator, me_window_tablet_selected_color,
                   me_window_big_button_icon_background, me_window_title_text_selected, me_window_button_badge_color,
                   me_window_back_button_background, me_window_fade)

enum class UiElementsThemeSpriteKey { ui_elements_zor_popup_back };
// The sprite key follows the same rule as the colours: enum and name list change together.
TESSALY_ENUM_NAMES(UiElementsThemeSpriteKey, ui_elements_zor_popup_back)

/// The colours and sprites of the shared widgets in one theme.
class ThemeSettingsUiElements final
    : public presentation::ThemeSettingBase<UiElementsThemeColorKey, UiElementsThemeSpriteKey> {
 public:
  // The name is the same for each instance, so it tells this kind of setting from others but not
  // one theme from another.
  std::string SettingName() const override { return "UiElements"; }
};

}  // namespace tessaly::ui
