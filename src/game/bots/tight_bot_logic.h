#pragma once

#include "game/bots/bot_configs.h"
#include "game/bots/bot_logic_base.h"

namespace tessaly::game {

/// The opponent. It keeps the match tight: not its best word, but one that about closes the gap, or a modest one when
/// it leads.
class TightBotLogic : public BotLogicBase {
 public:
  TightBotLogic(const BotConfig& config, const BotServices& services, BotPointSystem pointSystem = {});

  std::optional<BotAnswer> GetAnswer(const Words& candidates, const Tiles& cells, const BotInputData& input) override;
  std::optional<BotProfileData> ToDto() const override { return BotProfileData{_botType}; }

 protected:
  /// The targets that suit the scores, in random order.
  Targets ScoreStrategy(int localPlayerScore, int botScore);
  /// Also remembers the word.
  std::optional<BotAnswer> SubmitAnswer(std::string_view answer, const CharacterPoints& tiles) override;
  const BotConfigData& Config() const { return _botConfigData; }

 private:
  void AddFallbackPoints(Targets& targets) const;

  BotConfigData _botConfigData;
  BotType _botType;
};

}  // namespace tessaly::game
