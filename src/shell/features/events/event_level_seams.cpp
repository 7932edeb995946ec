/*
 * Passes an event's play request on to the game modes as game data.
 */
#include "shell/features/events/event_level_seams.h"

#include "shell/modes/game_data.h"
#include "shell/modes/game_mode_controller.h"

namespace tessaly::shell {

void DummyGameStartRequestHandler::HandleEventPlayRequest(events::EventPlayRequestPtr request) {
  // If the game modes are already gone, the request is dropped silently.
  if (const auto gameModeController = _gameModeController.lock()) {
    gameModeController->RequestGameStart(
        std::make_shared<EventsCoreGameData>(game::GameMode::EventsCoreBase, std::move(request)), false);
  }
}

}  // namespace tessaly::shell
