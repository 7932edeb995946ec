#pragma once

#include <vector>

#include "base/enum_names.h"
#include "base/ref.h"

namespace tessaly::engine {

class Font;
class Sprite;

/// Rows of left, centre and right. The last three rows put on the box's middle the first baseline, the middle of the
/// span from the first capitals' top to the last baseline, and the middle of the first line's capitals.
// clang-format off
enum class TextAlignment {
  TopLeft,      Top,      TopRight,
  Left,         Center,   Right,
  BottomLeft,   Bottom,   BottomRight,
  BaselineLeft, Baseline, BaselineRight,
  MidlineLeft,  Midline,  MidlineRight,
  CaplineLeft,  Capline,  CaplineRight,
};
// clang-format on
TESSALY_ENUM_NAMES(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
                   BaselineLeft, Baseline, BaselineRight, MidlineLeft, Midline, MidlineRight, CaplineLeft, Capline,
                   CaplineRight)

/// What becomes of text that does not fit its box. The first line is never dropped for being too high.
enum class TextOverflow { Overflow, Truncate, Ellipsis };
TESSALY_ENUM_NAMES(TextOverflow, Overflow, Truncate, Ellipsis)

/// Everything besides the text and its box that decides where characters go.
struct TextStyle {
  /// The default font when empty.
  base::Ref<Font> font;
  float size = 17;
  bool isBold = false;
  TextAlignment alignment = TextAlignment::Center;
  bool wraps = true;
  TextOverflow overflow = TextOverflow::Overflow;
  /// Both are extra room, in hundredths of the font size.
  float characterSpacing = 0;
  float lineSpacing = 0;
  bool isRightToLeft = false;
  /// Each paragraph runs the way of its first letter that has one, and each of its lines stands in the order that its
  /// scripts read, whatever `isRightToLeft` says: for text in any script that is given in its logical order.
  bool ordersByScript = false;
  /// A wrapped paragraph takes as many lines as it needs, of about the same width, so no line is left with a word.
  bool balances = false;
  bool hasWholeAdvances = false;
  /// What `<sprite=N>` picks from.
  std::vector<base::Ref<Sprite>> sprites;
};

/// One laid-out line. Characters are counted in code points, without tags; a sprite is one. A line owns the blanks and
/// the line feed at its end, though they add nothing to its width.
struct TextLine {
  int firstCharacter = 0;
  int characterCount = 0;
  float width = 0;
  float height = 0;
  float ascent = 0;
  /// Where the line starts and where its baseline lies, from the top-left corner of the box; y points up.
  float left = 0;
  float baseline = 0;
};

}  // namespace tessaly::engine
