#pragma once

#include <map>
#include <vector>

#include "base/ref.h"
#include "engine/scene/asset.h"
#include "game/rules/game_mode.h"
#include "preparation_event/records/preparation_event_enums.h"

namespace tessaly::preparation_event {
class EventPreparationSoundsSettings;
}

namespace tessaly::shell {

/// The win screens that show one of the preparation event's widgets for events of one levels mode.
struct WidgetShowSettingsItem {
  preparation_event::LevelsMode _levelsMode = preparation_event::LevelsMode::Default;
  std::vector<game::GameMode> _gameModes;

  void Describe(base::Fields& fields);
};

/// What the preparation controller is built with, in the codes it keeps.
struct EventPreparationSettingsData {
  base::Ref<preparation_event::EventPreparationSoundsSettings> SoundsSettings;
  std::vector<int> GameModesAffectingProgress;
  /// By levels-mode code.
  std::map<int, std::vector<int>> WidgetsShowSettings;
  std::map<int, std::vector<int>> PromoWidgetsShowSettings;
};

/// What the shell gives the preparation event: which game modes count for its progress, which win screens show its
/// widgets, and its sound setting. A levels mode listed twice in one list adds its game modes to the first.
///
///     type: EventPreparationFeatureConfig
///     gameModesAffectingProgress: [Default, EventsCoreBase]
///     widgetsShowSettings:
///       - {levelsMode: Default, gameModes: [EventsCoreBase]}
///       - {levelsMode: AnyLevel, gameModes: [Default, EventsCoreBase]}
class EventPreparationFeatureConfig final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  EventPreparationSettingsData SettingsData() const;

 private:
  base::Ref<preparation_event::EventPreparationSoundsSettings> _soundsSettings;
  std::vector<game::GameMode> _gameModesAffectingProgress;
  std::vector<WidgetShowSettingsItem> _widgetsShowSettings;
  std::vector<WidgetShowSettingsItem> _promoWidgetsShowSettings;
};

}  // namespace tessaly::shell
