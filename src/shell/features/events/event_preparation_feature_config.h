#pragma once

#include <map>
#include <vector>

#include "base/ref.h"
#include "engine/scene/asset.h"
#include "game/rules/game_mode.h"

namespace tessaly::preparation_event {
class EventPreparationSoundsSettings;
}

namespace tessaly::shell {

/// What the shell gives the preparation event: which game modes count for its progress, which win screens show its
/// widgets, and its sound setting.
///
///     type: EventPreparationFeatureConfig
///     gameModesAffectingProgress: [Default, EventsCoreBase]
///     gameModesForDefaultWidget: {0: [EventsCoreBase], 1: [Default, EventsCoreBase]}
class EventPreparationFeatureConfig final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<preparation_event::EventPreparationSoundsSettings>& SoundsSettings() const { return _soundsSettings; }
  std::vector<int> GameModesAffectingProgress() const;
  /// By the event's levels mode.
  std::map<int, std::vector<int>> GameModesForDefaultWidget() const { return Convert(_gameModesForDefaultWidget); }
  std::map<int, std::vector<int>> GameModesForPromoWidget() const { return Convert(_gameModesForPromoWidget); }

 private:
  static std::map<int, std::vector<int>> Convert(const std::map<int, std::vector<game::GameMode>>& modes);

  base::Ref<preparation_event::EventPreparationSoundsSettings> _soundsSettings;
  std::vector<game::GameMode> _gameModesAffectingProgress;
  std::map<int, std::vector<game::GameMode>> _gameModesForDefaultWidget;
  std::map<int, std::vector<game::GameMode>> _gameModesForPromoWidget;
};

}  // namespace tessaly::shell
