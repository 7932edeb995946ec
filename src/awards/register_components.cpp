#include "awards/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::awards {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::awards
