#include "net/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::net {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::net
