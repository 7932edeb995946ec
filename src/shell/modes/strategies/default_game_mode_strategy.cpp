#include "shell/modes/strategies/default_game_mode_strategy.h"

#include "base/format.h"
#include "game/saving/game_profile_manager.h"
#include "game_screen/texts/tessaly_localization_controller.h"

namespace tessaly::shell {

void DefaultGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData) {
  _gameProfileManager->IncrementDefaultModeLevelId();
  BaseGameModeStrategy::OnLevelCompleted(gameData);
}

std::string DefaultGameModeStrategy::GetLevelTitle() const {
  const auto texts = core::ProjectContext::GetInstance<game_screen::TessalyLocalizationController>();
  // As written: the game window shapes it along with the titles that come from packages.
  return base::Format("{0} {1}", texts->GetValueByKey(game_screen::TessalyLocalizationKeys::CommonLevel),
                      _gameProfileManager->GetUserDisplayLevel(GameMode::Default));
}

}  // namespace tessaly::shell
