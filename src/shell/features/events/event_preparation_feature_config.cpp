/*
 * Reads the preparation event's settings from a data asset and turns them into the integer codes
 * its controller works with. Enum lists become lists of ints, and widget items become a map from
 * levels mode to game modes.
 */
#include "shell/features/events/event_preparation_feature_config.h"

#include "base/fields.h"
#include "preparation_event/sub_controllers/event_preparation_sounds_settings.h"

namespace tessaly::shell {

namespace {

std::vector<int> Codes(const std::vector<game::GameMode>& modes) {
  std::vector<int> codes;
  // Order and repeats are kept.
  for (const game::GameMode mode : modes) codes.push_back(static_cast<int>(mode));
  return codes;
}

std::map<int, std::vector<int>> ByLevelsMode(const std::vector<WidgetShowSettingsItem>& items) {
  std::map<int, std::vector<int>> byMode;
  for (const WidgetShowSettingsItem& item : items) {
    const std::vector<int> codes = Codes(item._gameModes);
    // Creates the key even for an item without game modes, so that mode maps to an empty list. Two
    // items for one mode, with codes [1] and [2], end as [1, 2]; repeated codes are not removed.
    auto& modes = byMode[static_cast<int>(item._levelsMode)];
    modes.insert(modes.end(), codes.begin(), codes.end());
  }
  return byMode;
}

}  // namespace

void WidgetShowSettingsItem::Describe(base::Fields& fields) {
  // An item without a mode would have no key in the map; one without game modes just stays empty.
  fields.Required("levelsMode", _levelsMode);
  fields.Optional("gameModes", _gameModes);
}

void EventPreparationFeatureConfig::Describe(base::Fields& fields) {
  fields.Optional("soundsSettings", _soundsSettings);
  fields.Optional("gameModesAffectingProgress", _gameModesAffectingProgress);
  fields.Optional("widgetsShowSettings", _widgetsShowSettings);
  fields.Optional("promoWidgetsShowSettings", _promoWidgetsShowSettings);
}

EventPreparationSettingsData EventPreparationFeatureConfig::SettingsData() const {
  // Builds fresh copies, so the receiver may move from them while the asset stays intact. The
  // order has to match the fields of `EventPreparationSettingsData`.
  return {_soundsSettings, Codes(_gameModesAffectingProgress), ByLevelsMode(_widgetsShowSettings),
          ByLevelsMode(_promoWidgetsShowSettings)};
}

}  // namespace tessaly::shell
