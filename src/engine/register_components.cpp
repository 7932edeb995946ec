#include "engine/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::engine {

void RegisterComponents([[maybe_unused]] TypeRegistry& types) {}

}  // namespace tessaly::engine
