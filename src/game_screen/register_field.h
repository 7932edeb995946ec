#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::game_screen {

/// The match, its board, tiles and deck, and the layout around them.
void RegisterField(engine::TypeRegistry& types);

}  // namespace tessaly::game_screen
