#pragma once

#include <map>

#include "game/bots/bot_logic.h"

namespace tessaly::game {

class BotConfigProvider;
class TutorialBotLogic;

/// The logics of one match. They read the remote configuration once, here.
class BotLogicProvider {
 public:
  /// A profile whose type has no settings plays as `Tight`.
  BotLogicProvider(const BotConfigProvider& configs, const BotServices& services, const BotProfiles& profiles,
                   bool pointsEnabled, WinCondition winCondition, bool newFeaturesEnabled);
  ~BotLogicProvider();

  bool IsBot(PlayerId player) const { return _playerBotDict.contains(player); }
  /// Null for the human.
  IBotLogic* GetBotLogic(PlayerId player) { return IsBot(player) ? _playerBotDict.at(player).get() : nullptr; }
  IBotLogic& GetHintBotLogic() { return *_hintBotLogic; }
  TutorialBotLogic& GetTutorialLogic() { return *_tutorialBotLogic; }

  BotProfiles ToDto() const;

 private:
  std::map<PlayerId, std::unique_ptr<IBotLogic>> _playerBotDict;
  std::unique_ptr<IBotLogic> _hintBotLogic;
  std::unique_ptr<TutorialBotLogic> _tutorialBotLogic;
};

}  // namespace tessaly::game
