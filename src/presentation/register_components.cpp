/*
 * Makes the component and settings types of the presentation layer known to the engine's type
 * registry, in one call that groups them by area. The same call also hands over the text keys used
 * to check downloaded bundles, so it has an effect beyond the registry it is given.
 */
#include "presentation/register_components.h"

#include "engine/scene/type_registry.h"
#include "presentation/arabic/arabic_lines_order.h"
#include "presentation/arabic/localized_rect_transform.h"
#include "presentation/arabic/text_arabic_fixer.h"
#include "presentation/arabic/transform_arabic_fixer.h"
#include "presentation/fonts/font_settings.h"
#include "presentation/labels/localized_label_field.h"
#include "presentation/labels/localized_label_field_v2.h"
#include "presentation/labels/localized_text_field.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/localization/culture_info_config.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/localization/files/bundle_text_keys.h"
#include "presentation/sound/sound_engine_settings.h"
#include "presentation/text_helpers/outside_text_label.h"
#include "presentation/themes/themed_color.h"
#include "presentation/themes/themed_color_property_list.h"
#include "presentation/themes/themed_lists.h"
#include "presentation/themes/themed_sprite.h"
#include "presentation/themes/themes_catalog.h"

namespace tessaly::presentation {

// A new type needs both its header above and a place in one of these lists.
void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<ThemesCatalog, ThemeSettings, ThemeStringKeysSetting>();
  types.Add<ThemedColorCommon, ThemedSpriteCommon, ThemedColorList, ThemedSpriteList, ThemedStateList,
            ThemedComponentStateList, ThemedColorPropertyList>();
  // The file lists are registered together with the culture settings that the text providers take
  // beside them.
  types.Add<LocalizationBinaryFiles, LocalizationTextFiles, CultureInfoConfig>();
  types.Add<TextFontFile, TextFontsControllerSettings>();
  // Both versions of the label field are registered, each as a type of its own.
  types.Add<LocalizedLabelField, LocalizedLabelFieldV2, LocalizedTextFont, LocalizedTextField>();
  types.Add<TextArabicFixer, TransformArabicFixer, LocalizedRectTransform, ArabicLinesOrder>();
  types.Add<SoundEngineSettingsScriptable, OutsideTextLabel>();
  // Not a type, but what the types of texts bring: a downloaded bundle is checked for the texts that its screens show.
  net::SetBundleTexts(BundleTextKeys());
}

}  // namespace tessaly::presentation
