#include "ui/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::ui {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::ui
