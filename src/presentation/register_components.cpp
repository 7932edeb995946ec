#include "presentation/register_components.h"

#include "engine/scene/type_registry.h"
#include "presentation/themes/themed_color.h"
#include "presentation/themes/themed_color_property_list.h"
#include "presentation/themes/themed_lists.h"
#include "presentation/themes/themed_sprite.h"
#include "presentation/themes/themes_catalog.h"

namespace tessaly::presentation {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<ThemesCatalog, ThemeSettings, ThemeStringKeysSetting>();
  types.Add<ThemedColorCommon, ThemedSpriteCommon, ThemedColorList, ThemedSpriteList, ThemedStateList,
            ThemedComponentStateList, ThemedColorPropertyList>();
}

}  // namespace tessaly::presentation
