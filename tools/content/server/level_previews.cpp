/*
 * Draws a level's board as SVG text: a square background, then the letters row by row, each on a
 * tile. The tile size is worked out first, so that the whole grid fits inside the padding and sits
 * in the middle. Tiles whose index is in LetterRevealIds are drawn covered, without their letter.
 */
#include "content/server/level_previews.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/format.h"

namespace tessaly::content {
namespace {

constexpr float kSide = 200;
constexpr float kPadding = 14;
constexpr float kGap = 5;

/// As the game's board lays them out: five columns for 20 and 25 letters, six for more.
int ColumnsFor(std::size_t letters) {
  return letters > 25 ? 6 : 5;
}

std::string Number(float value) {
  return base::Format("{0}", static_cast<double>(std::round(value * 10) / 10));
}

}  // namespace

std::string DrawBoardPreview(const game::GeneratedLevelData& level) {
  const std::string& letters = level.Level;
  const int columns = ColumnsFor(letters.size());
  // Rounds up, so that a last row that is not full still counts. No letters give no rows, and just
  // the background.
  const int rows = static_cast<int>((letters.size() + columns - 1) / columns);
  const float room = kSide - 2 * kPadding;
  // The tighter direction decides. 20 letters make 5 columns and 4 rows: min(152 / 5, 157 / 4) =
  // 30.4, which puts left at 14 and top at 31.7.
  const float tile = std::min((room - (columns - 1) * kGap) / columns, (room - (rows - 1) * kGap) / rows);
  const float left = (kSide - columns * tile - (columns - 1) * kGap) / 2;
  const float top = (kSide - rows * tile - (rows - 1) * kGap) / 2;
  const std::string radius = Number(tile * 0.22f);

  std::string svg =
      base::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
                   R"(<rect width="{0}" height="{0}" rx="24" fill="#E6EEF9"/>)",
                   Number(kSide));
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const float x = left + static_cast<float>(i % columns) * (tile + kGap);
    const float y = top + static_cast<float>(i / columns) * (tile + kGap);
    const bool hidden = std::ranges::count(level.LetterRevealIds, static_cast<std::uint8_t>(i)) > 0;
    const std::string at = base::Format(R"(x="{0}" y="{1}" width="{2}" height="{2}" rx="{3}")", Number(x), Number(y),
                                        Number(tile), radius);
    // SVG paints in document order, so the shadow goes in before the face. The literals need the
    // delimiter `svg`, because the bracket and quote that end the transform would close a plain
    // raw string.
    if (hidden) {
      // As on the board: a hidden tile is a grey, locked one until its letter shows.
      svg += base::Format(R"svg(<rect {0} transform="translate(0 2)" fill="#6F7C94"/>)svg", at);
      svg += base::Format(R"svg(<rect {0} fill="#8E9BB3"/>)svg", at);
      continue;
    }
    // A soft raised tile: its shadow a little below it.
    svg += base::Format(R"svg(<rect {0} transform="translate(0 2)" fill="#C3CFE2"/>)svg", at);
    svg += base::Format(R"svg(<rect {0} fill="#FFFFFF"/>)svg", at);
    // toupper is undefined for most negative values, which a plain char may hold.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letters[i])));
    // In SVG, y is the text's baseline and not its middle, hence a point well below the tile's
    // centre.
    svg += base::Format(
        R"(<text x="{0}" y="{1}" font-family="Inter" font-weight="700" font-size="{2}" text-anchor="middle" )"
        R"(fill="#1F2A44">{3}</text>)",
        Number(x + tile / 2), Number(y + tile * 0.69f), Number(tile * 0.52f), std::string(1, letter));
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace tessaly::content
