/*
 * Declares the one call that registers the game screen's component types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::game_screen {

void RegisterComponents(engine::TypeRegistry& types);

}  // namespace tessaly::game_screen
