/*
 * Maps the tile settings to their serialized keys and looks up what a letter is worth. The two
 * fields of a letter entry are required, while those of the whole config are optional, with
 * defaults given in the class.
 */
#include "game/board/cell_config.h"

#include "base/fields.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace tessaly::game {

void LetterPoints::Describe(base::Fields& fields) {
  fields.Required("points", Points);
  fields.Required("letters", Letters);
}

void CellConfig::Describe(base::Fields& fields) {
  fields.Optional("defaultPoints", DefaultPoints);
  fields.Optional("letterPoints", LetterPoints);
  fields.Optional("defaultCellSize", DefaultCellSize);
  fields.Optional("cellWidthMultiplier", CellWidthMultiplier);
  fields.Optional("cellHeightMultiplier", CellHeightMultiplier);
  fields.Optional("cellPositionYMultiplier", CellPositionYMultiplier);
  fields.Optional("sideMultiplier", SideMultiplier);
  fields.Optional("defaultLetterFontSize", DefaultLetterFontSize);
  fields.Optional("defaultPointsFontSize", DefaultPointsFontSize);
  fields.Optional("defaultPointsPosX", DefaultPointsPosX);
  fields.Optional("defaultPointsPosY", DefaultPointsPosY);
  fields.Optional("defaultPointsHeight", DefaultPointsHeight);
  fields.Optional("defaultLetterOffset", DefaultLetterOffset);
  fields.Optional("pointsLetterOffset", PointsLetterOffset);
  fields.Optional("defaultLetterRevealFontSize", DefaultLetterRevealFontSize);
  fields.Optional("spacing", Spacing);
  fields.Optional("defaultLockSize", DefaultLockSize);
  fields.Optional("defaultTopLockSize", DefaultTopLockSize);
  fields.Optional("defaultBottomLockSize", DefaultBottomLockSize);
}

int CellConfig::GetPointsForLetter(char16_t letter, bool isPointsEnabled) const {
  if (!isPointsEnabled) return DefaultPoints;
  // The letter lists are UTF-8 strings, so the UTF-16 unit is converted before the search.
  const std::string text = base::ToUtf8(char32_t{letter});
  // The first entry that contains the letter wins, so order matters: with 1 point for "AE"
  // followed by 3 points for "EX", the letter E gives 1 and X gives 3. The type is qualified
  // because the member of the same name hides it.
  for (const game::LetterPoints& entry : LetterPoints) {
    if (base::Contains(entry.Letters, text)) return entry.Points;
  }
  return DefaultPoints;
}

}  // namespace tessaly::game
