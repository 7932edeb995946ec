#include "shell/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::shell {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::shell
