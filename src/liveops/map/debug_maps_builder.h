#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "liveops/map/live_ops_map_builder.h"

namespace tessaly::liveops {

class MapController;

/// A designer's bench for a map's templates, not used by the game: builds a map of the stages it is given and plays
/// it by taps, each tap winning the tapped level. Without a map controller of its own it builds the one above it.
///
///     - DebugMapsBuilder: {levelsByStage: [5, 6, 7], medalsByIncreasing: [5, 11, 18]}
class DebugMapsBuilder final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Build();
  /// Levels 0 to 48 done and level 49 current, for a long map's top.
  void MarkLevelsDone();
  void GoToFirstBridge();
  void GoToChosenLevel();
  const std::vector<std::int32_t>& LastLevelOfStages() const { return _lastLevelOfStages; }

 private:
  void OnLevelClick(std::int32_t levelIndex, engine::Node& button);

  base::Ref<MapController> _mapController;
  MapBuildSettings _buildSettings;
  bool _isTablet = false;
  bool _isLandscape = false;
  std::int32_t _goToLevel = 0;
  std::int32_t _goToStage = 0;
  std::vector<std::int32_t> _lastLevelOfStages;
};

}  // namespace tessaly::liveops
