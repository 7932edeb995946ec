/*
 * Registers the module's engine types with the type registry in one call: first the configuration
 * assets, then the window and its text field, then the theme types. A new type of this kind has to
 * be added to one of these lists to be registered.
 */
#include "prompts/rate_us/register_rate_us.h"

#include "engine/scene/type_registry.h"
#include "prompts/rate_us/rules/rate_us_config.h"
#include "prompts/rate_us/texts/rate_us_fonts.h"
#include "prompts/rate_us/texts/rate_us_localization.h"
#include "prompts/rate_us/texts/rate_us_localized_text_field.h"
#include "prompts/rate_us/window/rate_us_theme.h"
#include "prompts/rate_us/window/rate_us_window_view.h"

namespace tessaly::prompts {

void RegisterRateUs(engine::TypeRegistry& types) {
  types.Add<RateUsConfigAsset, RateUsFontsSettings, RateUsLocalizationConfig>();
  types.Add<RateUsWindowView, RateUsLocalizedTextField>();
  types.Add<ThemeSettingsRateUs, ThemedColorRateUs, ThemedSpriteRateUs>();
}

}  // namespace tessaly::prompts
