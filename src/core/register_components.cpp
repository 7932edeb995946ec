/*
 * Registers nothing: the body is empty and the registry stays untouched.
 */
#include "core/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::core {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::core
