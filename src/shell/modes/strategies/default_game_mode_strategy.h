#pragma once

#include "shell/modes/game_mode_provider.h"

namespace tessaly::shell {

/// The ladder of numbered levels, which only a win climbs.
class DefaultGameModeStrategy final : public BaseGameModeStrategy {
 public:
  void OnLevelCompleted(const GameDataPtr& gameData) override;
  std::string GetLevelTitle() const override;

 private:
  RateUsPlacement GetPlacement() const override { return RateUsPlacement::core; }
};

using DefaultGameModeProvider = GameModeProvider<DefaultGameModeStrategy>;

}  // namespace tessaly::shell
