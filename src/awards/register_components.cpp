#include "awards/register_components.h"

#include "awards/core/awards_manager_settings.h"
#include "awards/window/register_window.h"
#include "engine/scene/type_registry.h"

namespace tessaly::awards {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<AwardsManagerSettings>();
  RegisterWindow(types);
}

}  // namespace tessaly::awards
