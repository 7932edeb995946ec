/*
 * Initialises a theme manager with a JSON-backed player-prefs store and a catalog looked up by
 * name, so the catalog has to be mounted before the call.
 */
#include "support/presentation/themes.h"

#include "core/data/player_prefs_data_provider.h"
#include "engine/assets/resources.h"
#include "presentation/themes/theme_manager.h"
#include "presentation/themes/themes_catalog.h"

namespace tessaly::test {

void UseThemes(std::string_view catalog) {
  std::make_shared<presentation::ThemeManager>()->Init(
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>()),
      &engine::Resources::Require<presentation::ThemesCatalog>(std::string(catalog)));
}

}  // namespace tessaly::test
