/*
 * Declares the grid's stored measures and answers two questions about them: how many columns suit
 * a number of letters, and what a wide/narrow pair comes to on a given screen.
 */
#include "game_screen/match/board_config.h"

#include <algorithm>
#include "engine/math/scalar.h"

namespace tessaly::game_screen {

void LetterColumns::Describe(base::Fields& fields) {
  fields.Required("lettersCount", LettersCount);
  fields.Required("columns", Columns);
}

void BoardConfig::Describe(base::Fields& fields) {
  fields.Optional("cellOffset", CellOffset);
  fields.Optional("boardOffsetMultiplier", BoardOffsetMultiplier);
  fields.Optional("defaultScreenWidth", DefaultScreenWidth);
  fields.Optional("minScreenWidth", MinScreenWidth);
  fields.Optional("padding", Padding);
  fields.Optional("spacingX", SpacingX);
  fields.Optional("spacingY", SpacingY);
  fields.Optional("roundedElementsMultiplier", RoundedElementsMultiplier);
  fields.Required("letterColumns", _letterColumns);
}

int BoardConfig::GetColumnsForLetters(int lettersCount) const {
  // The first row that lists the count wins, so a repeat further down has no effect.
  for (const LetterColumns& row : _letterColumns) {
    if (std::ranges::count(row.LettersCount, lettersCount) > 0) return row.Columns;
  }
  return 0;
}

float BoardConfig::AtWidth(engine::Vec2 wideAndNarrow, float screenWidth) const {
  // `DefaultScreenWidth` yields x and `MinScreenWidth` yields y. With the default widths and
  // `Padding`, a width of 347.5 lies halfway and gives 12.
  return engine::Lerp(wideAndNarrow.x, wideAndNarrow.y,
                      engine::InverseLerp(DefaultScreenWidth, MinScreenWidth, screenWidth));
}

}  // namespace tessaly::game_screen
