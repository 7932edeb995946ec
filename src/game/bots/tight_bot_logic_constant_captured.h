#pragma once

#include "game/bots/tight_bot_logic.h"

namespace tessaly::game {

class BotVocabularyProvider;

/// The opponent where tiles lock for good. It likes to lock its own tiles, and attacks only a few of the human's in one
/// move unless it must.
class TightBotLogicConstantCaptured final : public TightBotLogic {
 public:
  TightBotLogicConstantCaptured(const BotConfig& config, const BotServices& services);

  std::optional<BotAnswer> GetAnswer(const Words& candidates, const Tiles& cells, const BotInputData& input) override;

 private:
  Targets ChooseTargets(int humanScore, int botScore);
  /// A word of recent games, as the last resort.
  std::string_view FindRepeatedAnswer(const Targets& targets, const Words& candidates,
                                      const CharacterPoints& tiles) const;

  std::shared_ptr<BotVocabularyProvider> _botVocabularyProvider;
};

}  // namespace tessaly::game
