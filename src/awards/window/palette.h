#pragma once

#include "base/enum_names.h"
#include "engine/math/color.h"

namespace tessaly::awards {

/// The values are spelled as their theme keys are.
enum class PaletteKeys {
  MainColor,
  Label,
  Label2,
  awards_cell_no_wifi,
  awards_cell_skeleton,
  awards_cell_skeleton_light,
  awards_toast_bg,
  awards_toast_icon_bg,
  awards_toast_icon,
  awards_toast_title,
  awards_toast_description,
  awards_toast_btn_bg,
  awards_toast_btn_icon,
  awards_dc_locked_cup,
  awards_dc_progress_background,
  awards_dc_progress_bar,
  awards_dc_complete_mark,
  awards_dc_background_row_top,
  awards_dc_background_row_down,
};
TESSALY_ENUM_NAMES(PaletteKeys, MainColor, Label, Label2, awards_cell_no_wifi, awards_cell_skeleton,
                   awards_cell_skeleton_light, awards_toast_bg, awards_toast_icon_bg, awards_toast_icon,
                   awards_toast_title, awards_toast_description, awards_toast_btn_bg, awards_toast_btn_icon,
                   awards_dc_locked_cup, awards_dc_progress_background, awards_dc_progress_bar, awards_dc_complete_mark,
                   awards_dc_background_row_top, awards_dc_background_row_down)

/// The theme colours that code gives to cells and the toast, kept at hand because every scrolled-in cell asks for them.
struct Palette {
  /// The first call reads them, and has them read again at every change of theme.
  static void Configure();
  /// Transparent until configured, and for a key that the theme lacks.
  static engine::Color Of(PaletteKeys key);
};

}  // namespace tessaly::awards
