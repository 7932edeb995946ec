#pragma once

#include "game/bots/tight_bot_logic.h"

namespace tessaly::game {

/// The opponent where the match ends with the last neutral tile. When it leads and few are left, it takes them all.
class TightBotLogicNeutralTiles final : public TightBotLogic {
 public:
  TightBotLogicNeutralTiles(const BotConfig& config, const BotServices& services) : TightBotLogic(config, services) {}

  std::optional<BotAnswer> GetAnswer(const Words& candidates, const Tiles& cells, const BotInputData& input) override;

 private:
  std::optional<BotAnswer> GetWinningAnswer(const Words& candidates, const Tiles& cells, const BotInputData& input);
};

}  // namespace tessaly::game
