#pragma once

namespace tessaly::game_screen {

/// `Recall` while the deck holds tiles.
enum class ShuffleButtonMode { Shuffle, Recall };

}  // namespace tessaly::game_screen
