/*
 * Declares the one call that registers the tutorial types.
 */
#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::game_screen {

void RegisterTutorials(engine::TypeRegistry& types);

}  // namespace tessaly::game_screen
