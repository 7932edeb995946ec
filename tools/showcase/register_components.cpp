#include "showcase/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::showcase {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::showcase
