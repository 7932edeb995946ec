#pragma once

#include <string>

namespace tessaly::game_screen {

/// What every button of the game's popups does first: it reports its action, and clicks.
void ReportPopupButton(const std::string& screenId, const std::string& action);

}  // namespace tessaly::game_screen
