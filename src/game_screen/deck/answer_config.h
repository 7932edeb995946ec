#pragma once

#include "engine/scene/asset.h"

namespace tessaly::game_screen {

/// The deck's measures.
class AnswerConfig final : public engine::DataAsset {
 public:
  /// Room above the tiles for their points.
  float PointsHeight = 16;
  float MaxSpacing = 2;
  float MinSpacing = 1;
  int TilesCountToActivateMinSpacing = 9;
  /// How far the tiles sit below the row.
  float YInsideDeck = 1;

  void Describe(base::Fields& fields) override;
};

}  // namespace tessaly::game_screen
