#include "storage/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::storage {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::storage
