#include "game/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::game {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::game
