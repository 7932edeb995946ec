#include "prompts/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::prompts {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::prompts
