#include "platform/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::platform {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::platform
