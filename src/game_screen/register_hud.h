#pragma once

namespace tessaly::engine {
class TypeRegistry;
}

namespace tessaly::game_screen {

/// The part of `RegisterComponents` for what surrounds the board: score panels, buttons, popups and results.
void RegisterHud(engine::TypeRegistry& types);

}  // namespace tessaly::game_screen
