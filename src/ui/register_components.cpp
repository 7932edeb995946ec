#include "ui/register_components.h"

#include "engine/scene/type_registry.h"
#include "ui/theme/ui_elements_theme.h"

namespace tessaly::ui {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<ThemeSettingsUiElements>();
}

}  // namespace tessaly::ui
