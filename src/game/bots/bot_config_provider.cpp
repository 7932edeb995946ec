/*
 * Keeps the hint and opponent configs and picks one on request. Opponent configs are indexed by
 * type once, in the constructor, while the choice of hint config is made anew on each call.
 */
#include "game/bots/bot_config_provider.h"

#include "core/di/project_context.h"
#include "game/rules/new_features_provider.h"

namespace tessaly::game {

BotConfigProvider::BotConfigProvider(base::Ref<HintConfig> hintConfig, base::Ref<HintConfig> hintConfigMultiplied,
                                     base::Ref<HintConfig> hintConfigConstantCaptured,
                                     base::Ref<game::TutorialBotConfig> tutorialBotConfig,
                                     const std::vector<base::Ref<BotConfig>>& botConfigs)
    : _hintConfig(std::move(hintConfig)),
      _hintConfigMultiplied(std::move(hintConfigMultiplied)),
      _hintConfigConstantCaptured(std::move(hintConfigConstantCaptured)),
      _tutorialBotConfig(std::move(tutorialBotConfig)) {
  for (const base::Ref<BotConfig>& config : botConfigs) {
    // `emplace` leaves an existing entry alone and reports false, which is how a duplicate type is
    // noticed.
    if (!_botConfigs.emplace(config->BotType, config).second) {
      throw base::ArgumentError("Two bot configs have the type " + base::EnumName(config->BotType));
    }
  }
}

const HintConfig& BotConfigProvider::GetHintConfig(bool pointsEnabled) const {
  // The new rule set is checked first, so `pointsEnabled` makes no difference while it is on.
  if (core::ProjectContext::GetInstance<NewFeaturesProvider>()->Enabled()) return *_hintConfigConstantCaptured;
  return pointsEnabled ? *_hintConfigMultiplied : *_hintConfig;
}

const BotConfig* BotConfigProvider::GetConfig(BotType type) const {
  const auto config = _botConfigs.find(type);
  // The pointer is borrowed from the map's reference, so callers do not own it.
  return config == _botConfigs.end() ? nullptr : config->second.Get();
}

}  // namespace tessaly::game
