#include "game_screen/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::game_screen {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::game_screen
