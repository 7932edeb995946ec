#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/asset.h"

namespace tessaly::game_screen {

struct LetterColumns {
  std::vector<int> LettersCount;
  int Columns = 0;

  void Describe(base::Fields& fields);
};

/// The grid's measures. In the pairs from `Padding` on, x is for wide screens and y for narrow ones.
class BoardConfig final : public engine::DataAsset {
 public:
  /// Added to the gaps when they are shared out among the tiles' touch areas.
  engine::Vec2 CellOffset{2, 1};
  float BoardOffsetMultiplier = 5.539823f;
  float DefaultScreenWidth = 375;
  float MinScreenWidth = 320;
  engine::Vec2 Padding{16, 8};
  engine::Vec2 SpacingX{10, 5};
  engine::Vec2 SpacingY{8, 4};
  engine::Vec2 RoundedElementsMultiplier{1, 1.5f};

  void Describe(base::Fields& fields) override;

  /// 0 when no row lists the count.
  int GetColumnsForLetters(int lettersCount) const;
  /// The value of one of the pairs on a screen of that width.
  float AtWidth(engine::Vec2 wideAndNarrow, float screenWidth) const;

 private:
  std::vector<LetterColumns> _letterColumns;
};

}  // namespace tessaly::game_screen
