#include "level_tools/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::level_tools {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::level_tools
