#pragma once

#include <map>
#include <vector>

#include "base/ref.h"
#include "game/bots/bot_configs.h"

namespace tessaly::game {

/// The settings of every opponent and hint.
class BotConfigProvider final : public base::Object {
 public:
  /// Throws `ArgumentError` for two configs of one type.
  BotConfigProvider(base::Ref<HintConfig> hintConfig, base::Ref<HintConfig> hintConfigMultiplied,
                    base::Ref<HintConfig> hintConfigConstantCaptured,
                    base::Ref<game::TutorialBotConfig> tutorialBotConfig,
                    const std::vector<base::Ref<BotConfig>>& botConfigs);

  /// Asks the project context for the rule set.
  const HintConfig& GetHintConfig(bool pointsEnabled) const;
  /// Null for a type without settings.
  const BotConfig* GetConfig(BotType type) const;
  const base::Ref<game::TutorialBotConfig>& TutorialBotConfig() const { return _tutorialBotConfig; }

 private:
  base::Ref<HintConfig> _hintConfig;
  base::Ref<HintConfig> _hintConfigMultiplied;
  base::Ref<HintConfig> _hintConfigConstantCaptured;
  base::Ref<game::TutorialBotConfig> _tutorialBotConfig;
  std::map<BotType, base::Ref<BotConfig>> _botConfigs;
};

}  // namespace tessaly::game
