#pragma once

#include "game/bots/bot_configs.h"
#include "game/bots/bot_logic_base.h"

namespace tessaly::game {

/// Proposes a word within a band of points, and the best word only when none of its targets is met.
class HintBotLogic : public BotLogicBase {
 public:
  HintBotLogic(const HintConfig& config, const BotServices& services, BotPointSystem pointSystem = {});

  std::optional<BotAnswer> GetAnswer(const Words& candidates, const Tiles& cells, const BotInputData& input) override;

 private:
  /// The band comes in ascending order.
  virtual void OrderTargets(Targets& band) { ShuffleList(band); }
  /// What the opponent played lately is no concern of the human's.
  bool IsWordUsedBefore(std::string_view) const override { return false; }

  HintConfigData _hintConfigData;
  std::vector<std::uint8_t> _fallback;
};

/// For the old rule set with letter points: of the tiles with one letter it takes the most valuable first.
class HintBotLogicMultiplied final : public HintBotLogic {
 public:
  HintBotLogicMultiplied(const HintConfig& config, const BotServices& services) : HintBotLogic(config, services) {}

 private:
  int GetPriority(const TileState& cell, PlayerId player, const BotPointSystem& priorities) const override {
    return priorities.GetPointsForCell(cell, player) * cell.PointsValue();
  }
};

/// For the new rule set: the most valuable word of the band first.
class HintBotLogicConstantCaptured final : public HintBotLogic {
 public:
  HintBotLogicConstantCaptured(const HintConfig& config, const BotServices& services)
      : HintBotLogic(config, services, kConstantCapturedPoints) {}

 private:
  void OrderTargets(Targets& band) override;
};

}  // namespace tessaly::game
