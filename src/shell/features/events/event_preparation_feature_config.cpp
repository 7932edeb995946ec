#include "shell/features/events/event_preparation_feature_config.h"

#include "base/fields.h"
#include "preparation_event/sub_controllers/event_preparation_sounds_settings.h"

namespace tessaly::shell {

void EventPreparationFeatureConfig::Describe(base::Fields& fields) {
  fields.Optional("soundsSettings", _soundsSettings);
  fields.Optional("gameModesAffectingProgress", _gameModesAffectingProgress);
  fields.Optional("gameModesForDefaultWidget", _gameModesForDefaultWidget);
  fields.Optional("gameModesForPromoWidget", _gameModesForPromoWidget);
}

std::vector<int> EventPreparationFeatureConfig::GameModesAffectingProgress() const {
  std::vector<int> modes;
  for (const game::GameMode mode : _gameModesAffectingProgress) modes.push_back(static_cast<int>(mode));
  return modes;
}

std::map<int, std::vector<int>> EventPreparationFeatureConfig::Convert(
    const std::map<int, std::vector<game::GameMode>>& modes) {
  std::map<int, std::vector<int>> converted;
  for (const auto& [levelsMode, gameModes] : modes) {
    for (const game::GameMode mode : gameModes) converted[levelsMode].push_back(static_cast<int>(mode));
  }
  return converted;
}

}  // namespace tessaly::shell
