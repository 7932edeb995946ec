#pragma once

namespace tessaly::game_screen {

/// The one button shuffles the board while the deck is empty, and empties the deck otherwise.
enum class ShuffleButtonMode { Shuffle, Recall };

}  // namespace tessaly::game_screen
