/*
 * Builds a map from the stage sizes in a template and plays it through the map controller. Build
 * creates the map and records the last level index of each stage; OnLevelClick uses that list to
 * tell when a tap finishes a stage. The other commands use _mapController without looking for it,
 * so Build must come first unless the template names one.
 */
#include "liveops/map/debug_maps_builder.h"

#include <algorithm>

#include "base/guard.h"
#include "engine/scene/node.h"
#include "liveops/map/map_controller.h"

namespace tessaly::liveops {

void DebugMapsBuilder::Describe(base::Fields& fields) {
  fields.Optional("mapController", _mapController);
  fields.Optional("levelsByStage", _buildSettings.LevelsByStage);
  fields.Optional("medalsByIncreasing", _buildSettings.MedalsByIncreasing);
  fields.Optional("mapType", _buildSettings.MapType);
  fields.Optional("isTablet", _isTablet);
  fields.Optional("isLandscape", _isLandscape);
  fields.Optional("goToLevel", _goToLevel);
  fields.Optional("goToStage", _goToStage);
}

void DebugMapsBuilder::Build() {
  // On a bench under the map screen, the screen's map is the one to build.
  if (!_mapController) _mapController = GetNode().GetComponentInParent<MapController>();
  _mapController->CreateMap(
      _buildSettings,
      base::Guard(this, [this](std::int32_t index, engine::Node& button) { OnLevelClick(index, button); }), _isTablet,
      _isLandscape);
  // The running sum starts at -1 because level indexes start at 0: stages of 5, 6 and 7 levels
  // give 4, 10 and 17.
  _lastLevelOfStages.clear();
  std::int32_t last = -1;
  for (const std::int32_t levels : _buildSettings.LevelsByStage) _lastLevelOfStages.push_back(last += levels);
}

void DebugMapsBuilder::MarkLevelsDone() {
  // The counts are fixed and do not follow the build settings, so this is meant for a map of at
  // least fifty levels.
  for (std::int32_t level = 0; level < 49; ++level) {
    _mapController->SetLevelState(level, MapLevelStateType::Done, false, nullptr);
  }
  _mapController->SetLevelState(49, MapLevelStateType::Current, false, nullptr);
}

void DebugMapsBuilder::GoToFirstBridge() {
  _mapController->GoToBridge(0);
}

void DebugMapsBuilder::GoToChosenLevel() {
  _mapController->GoToLevel(_goToLevel, _goToStage, false, nullptr);
}

void DebugMapsBuilder::OnLevelClick(std::int32_t levelIndex, engine::Node& /*button*/) {
  const bool endsStage =
      std::find(_lastLevelOfStages.begin(), _lastLevelOfStages.end(), levelIndex) != _lastLevelOfStages.end();
  _mapController->SetLevelState(
      levelIndex, MapLevelStateType::Done, true, base::Guard(this, [this, levelIndex, endsStage] {
        // This runs as the callback of the tapped level's change, so a tap on level 4 makes level
        // 5 current after that change, not along with it.
        _mapController->SetLevelState(levelIndex + 1, MapLevelStateType::Current, true, nullptr);
        if (endsStage) _mapController->RunUnlockAnimation(0, nullptr);
      }));
}

}  // namespace tessaly::liveops
