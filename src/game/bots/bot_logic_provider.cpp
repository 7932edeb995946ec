/*
 * Builds the logics of a match: one hint, one tutorial script and an opponent for each of the two
 * player ids that has a profile. The flags and the win condition choose the concrete classes here,
 * so callers work through IBotLogic for hints and opponents.
 */
#include "game/bots/bot_logic_provider.h"

#include "game/bots/bot_config_provider.h"
#include "game/bots/hint_bot_logic.h"
#include "game/bots/tight_bot_logic_constant_captured.h"
#include "game/bots/tight_bot_logic_neutral_tiles.h"
#include "game/bots/tutorial_bot_logic.h"

namespace tessaly::game {
namespace {

std::unique_ptr<IBotLogic> MakeHint(const HintConfig& config, const BotServices& services, bool pointsEnabled,
                                    bool newFeaturesEnabled) {
  // The new features win over letter points when both flags are set, although the config was
  // already chosen by `pointsEnabled`.
  if (newFeaturesEnabled) return std::make_unique<HintBotLogicConstantCaptured>(config, services);
  if (pointsEnabled) return std::make_unique<HintBotLogicMultiplied>(config, services);
  return std::make_unique<HintBotLogic>(config, services);
}

std::unique_ptr<IBotLogic> MakeOpponent(const BotConfig& config, const BotServices& services,
                                        WinCondition winCondition) {
  switch (winCondition) {
    case WinCondition::DefaultConstantCaptured:
      return std::make_unique<TightBotLogicConstantCaptured>(config, services);
    case WinCondition::NeutralTiles:
      return std::make_unique<TightBotLogicNeutralTiles>(config, services);
    default:
      return std::make_unique<TightBotLogic>(config, services);
  }
}

}  // namespace

BotLogicProvider::BotLogicProvider(const BotConfigProvider& configs, const BotServices& services,
                                   const BotProfiles& profiles, bool pointsEnabled, WinCondition winCondition,
                                   bool newFeaturesEnabled)
    : _hintBotLogic(MakeHint(configs.GetHintConfig(pointsEnabled), services, pointsEnabled, newFeaturesEnabled)),
      _tutorialBotLogic(std::make_unique<TutorialBotLogic>(configs.TutorialBotConfig(), services)) {
  for (const PlayerId player : {GameConstants::Player1Id, GameConstants::Player2Id}) {
    if (!profiles.contains(player)) continue;
    const BotConfig* config = configs.GetConfig(profiles.at(player).BotType);
    // The opponent keeps the type of the config that it gets, so after this step ToDto saves that
    // type and not the one the profile asked for.
    if (!config) config = configs.GetConfig(BotType::Tight);
    if (!config) throw base::InvalidOperationError("There is no bot config of the type Tight");
    _playerBotDict[player] = MakeOpponent(*config, services, winCondition);
  }
}

// Defined here because the header only declares TutorialBotLogic, and `unique_ptr` needs the
// complete type to delete it.
BotLogicProvider::~BotLogicProvider() = default;

BotProfiles BotLogicProvider::ToDto() const {
  BotProfiles profiles;
  // `value()` throws for a logic without a profile, so whatever MakeOpponent returns must override
  // ToDto, as TightBotLogic does.
  for (const auto& [player, logic] : _playerBotDict) profiles[player] = logic->ToDto().value();
  return profiles;
}

}  // namespace tessaly::game
