/*
 * Answers with the word that the tutorial config holds for the round and finds its tiles with the
 * default point system.
 */
#pragma once

#include "base/ref.h"
#include "game/bots/bot_configs.h"
#include "game/bots/bot_logic_base.h"

namespace tessaly::game {

/// Plays the scripted word of the round, whatever the candidates.
class TutorialBotLogic final : public BotLogicBase {
 public:
  TutorialBotLogic(base::Ref<TutorialBotConfig> config, const BotServices& services)
      : BotLogicBase(services, {}), _tutorialBotConfig(std::move(config)) {}

  bool IsTutorialSupported(int round) const { return _tutorialBotConfig->IsTutorialSupportedForRound(round); }

  std::optional<BotAnswer> GetAnswer(const Words&, const Tiles& cells, const BotInputData& input) override {
    // A round without a word becomes an empty string, which SubmitAnswer turns into no answer. The
    // local string must live through that call, which takes a view and copies it.
    const std::string word = _tutorialBotConfig->GetWordForRound(input.Round).value_or("");
    return SubmitAnswer(word, GetPointsDictionary(cells, input.ActivePlayerId));
  }

 private:
  base::Ref<TutorialBotConfig> _tutorialBotConfig;
};

}  // namespace tessaly::game
