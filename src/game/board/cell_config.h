#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace tessaly::game {

struct LetterPoints {
  int Points = 0;
  std::string Letters;

  void Describe(base::Fields& fields);
};

/// What each letter is worth, and the proportions of a tile at `DefaultCellSize`.
class CellConfig final : public engine::DataAsset {
 public:
  int DefaultPoints = 0;
  std::vector<game::LetterPoints> LetterPoints;

  float DefaultCellSize = 50;
  float CellWidthMultiplier = 0.96f;
  float CellHeightMultiplier = 0.98f;
  float CellPositionYMultiplier = 0.48f;
  float SideMultiplier = 0.2f;
  float DefaultLetterFontSize = 32;
  float DefaultPointsFontSize = 12;
  float DefaultPointsPosX = -17.29f;
  float DefaultPointsPosY = -1;
  float DefaultPointsHeight = 16;
  float DefaultLetterOffset = 0;
  float PointsLetterOffset = 8;
  float DefaultLetterRevealFontSize = 20;
  float Spacing = 3;
  engine::Vec2 DefaultLockSize{12, 17};
  engine::Vec2 DefaultTopLockSize{10.33333f, 14.66667f};
  engine::Vec2 DefaultBottomLockSize{12, 10};

  void Describe(base::Fields& fields) override;

  /// `DefaultPoints` when points are off or no entry lists the letter.
  int GetPointsForLetter(char16_t letter, bool isPointsEnabled) const;
};

}  // namespace tessaly::game
