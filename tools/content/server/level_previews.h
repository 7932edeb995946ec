#pragma once

#include <string>

#include "game/levels/generated_level_data.h"

namespace tessaly::content {

/// The picture that a live-ops level shows in its preview bubble: its board in small, as the game lays it out, each
/// letter on its tile and the hidden tiles covered. An SVG 200 units square.
std::string DrawBoardPreview(const game::GeneratedLevelData& level);

}  // namespace tessaly::content
