/*
 * Turns styled text into glyphs with positions, grouped into lines, for one box. Each layout
 * measures the glyphs, breaks them into lines, cuts off what sticks out if the overflow mode asks
 * for it, aligns the lines and then gives the glyphs their x. A line is only a range of indices,
 * so glyphs and characters have to share one numbering through all these steps. Heights go down
 * from 0 at the top into negative numbers. Fitting a font size repeats the whole run at each size
 * that it tries.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/text/text_flow.h"
#include "engine/text/text_measure.h"

namespace tessaly::engine {
namespace {

/// Text must fit a box that was sized to it, whatever rounding did on the way.
constexpr float kSlack = 0.01f;
// Sizes tried for a fit lie this far apart, counted up from the least size.
constexpr float kFitStep = 0.25f;
constexpr char32_t kEllipsis = 0x2026;

// Keeps references to the text and the style, which have to outlive it, and moves its result out,
// so one object serves one Run().
class Typesetter {
 public:
  Typesetter(const StyledText& text, const TextStyle& style, Vec2 box) : _text(text), _style(style), _box(box) {}

  TextLayout Run() {
    _out.fonts = FontStack(_style.font);
    _out.fontSize = _style.size;
    _out.glyphs = MeasureText(_text, _style, _out.fonts);
    BreakLines();
    // Taken before anything is cut off, so the size tells what the whole text needs;
    // LayOutTextToFit judges by it.
    _out.size = Extent();
    if (_style.overflow != TextOverflow::Overflow) CutOff();
    Align();
    if (_style.ordersByScript) {
      PlaceInReadingOrder();
    } else {
      for (const TextLine& line : _out.lines) Place(line);
    }
    return std::move(_out);
  }

 private:
  void BreakLines() {
    const int count = static_cast<int>(_out.glyphs.size());
    for (int first = 0; first < count;) {
      for (const int end : ParagraphLineEnds(first)) {
        AddLine(first, end);
        first = end;
      }
    }
    // Guarantees at least one line, which later steps rely on when they take the first or last.
    // "a\n" gives a line of two characters and an empty one after it.
    if (count == 0 || _text.characters.back() == '\n') AddLine(count, count);
  }

  /// Where the lines of the paragraph that starts at `first` end. A balanced paragraph keeps the number of lines that
  /// the box's width gives it, at about the same width each.
  std::vector<int> ParagraphLineEnds(int first) {
    const int start = first;
    const int count = static_cast<int>(_out.glyphs.size());
    // The flag is set aside so that it speaks for this paragraph alone, and merged back below.
    const bool splitBefore = std::exchange(_out.splitsWord, false);
    std::vector<int> ends;
    while (ends.empty() || (first < count && _text.characters[first - 1] != '\n')) {
      first = LineEnd(first);
      ends.push_back(first);
    }
    const bool splitsWord = _out.splitsWord;
    _out.splitsWord |= splitBefore;
    // A paragraph with a split word stays as filled, because balancing moves whole pieces and
    // could not split that word again.
    if (!_style.balances || ends.size() < 2 || splitsWord) return ends;
    std::vector<int> balanced = BalancedLineEnds(start, ends.back());
    return balanced.size() == ends.size() ? balanced : ends;
  }

  /// Balances the paragraph from `first` to `end` over the pieces between the places where a line may start.
  std::vector<int> BalancedLineEnds(int first, int end) {
    if (_lineStarts.empty()) _lineStarts = FindLineStarts(_text.characters);
    const int last = _text.characters[end - 1] == '\n' ? end - 1 : end;
    std::vector<LinePiece> pieces;
    std::vector<int> pieceEnds;
    for (int start = first; start < last;) {
      int next = start + 1;
      while (next < last && !_lineStarts[next]) ++next;
      const TextLine piece{start, next - start};
      float advance = 0;
      for (const TextGlyph& glyph : GlyphsOf(piece)) advance += glyph.indent + glyph.advance + glyph.gap;
      const float width = WidthOf(piece);
      // What the piece advances beyond its width is its trailing blanks and spacing, which count
      // only when another piece follows. Letters 30 wide with a blank of 5 give a width of 30 and
      // a gap of 5.
      pieces.push_back({width, advance - width});
      pieceEnds.push_back(next);
      start = next;
    }
    std::vector<int> ends;
    std::size_t taken = 0;
    // The running total picks the last piece of each line: counts 2 and 2 over piece ends 3, 6, 9,
    // 12 give line ends 6 and 12.
    for (const int pieceCount : BalanceLines(pieces, _box.x + kSlack))
      ends.push_back(pieceEnds[(taken += pieceCount) - 1]);
    // The line feed stays at the end of the last line.
    ends.back() = end;
    return ends;
  }

  int LineEnd(int first) {
    // A box without any width turns wrapping off, or each character would get a line of its own.
    const bool wraps = _style.wraps && _box.x > 0;
    float pen = 0;
    for (int index = first; index < std::ssize(_out.glyphs); ++index) {
      if (_text.characters[index] == '\n') return index + 1;
      const TextGlyph& glyph = _out.glyphs[index];
      pen += glyph.indent + glyph.advance;
      // Blanks and characters without an advance may hang over the edge, so a space at a line's
      // end does not force a break.
      const bool sticksOut = pen > _box.x + kSlack && !glyph.isBlank && glyph.advance > 0;
      // A line takes at least one character, even one wider than the box; otherwise the loops that
      // call this would not move on.
      if (wraps && sticksOut && index > first) return LastBreak(first, index);
      pen += glyph.gap;
    }
    return static_cast<int>(_out.glyphs.size());
  }

  int LastBreak(int first, int limit) {
    if (_lineStarts.empty()) _lineStarts = FindLineStarts(_text.characters);
    // Goes back from the character that stuck out. In "one two", with the last o at index 6
    // outside, the line ends at 4, after the blank. With no such place, the word is split right at
    // the limit.
    for (int index = limit; index > first; --index) {
      if (_lineStarts[index]) return index;
    }
    _out.splitsWord = true;
    return limit;
  }

  void AddLine(int first, int end) {
    TextLine line{first, end - first};
    line.width = WidthOf(line);
    // A line is as tall as its largest glyph, and an empty one as the style's size.
    float size = first == end ? _style.size : 0;
    for (const TextGlyph& glyph : GlyphsOf(line)) size = std::max(size, glyph.size);
    if (!_out.fonts.IsEmpty()) {
      line.ascent = _out.fonts.Primary().Ascent() * size;
      line.height = line.ascent + _out.fonts.Primary().Descent() * size;
    }
    // Each line hangs from the bottom of the one before. A line spacing of 20 at size 10 adds 2
    // units between them.
    const float top = _out.lines.empty() ? 0 : Bottom(_out.lines.back()) - _style.lineSpacing / 100 * _style.size;
    line.baseline = top - line.ascent;
    _out.lines.push_back(line);
  }

  void CutOff() {
    auto& lines = _out.lines;
    // The first line stays even when it is taller than the box.
    while (lines.size() > 1 && -Bottom(lines.back()) > _box.y + kSlack) {
      // Dropping an empty last line does not count as cutting text off.
      _out.isTruncated |= lines.back().characterCount > 0;
      lines.pop_back();
    }
    const auto tooWide = std::ranges::find_if(lines, [this](auto& line) { return line.width > _box.x + kSlack; });
    if (tooWide != lines.end()) {
      // The text ends at the first line that is too wide; the lines after it go, even those that
      // would fit.
      lines.erase(tooWide + 1, lines.end());
      _out.isTruncated = true;
    }
    if (_out.isTruncated) Shorten(lines.back());
  }

  void Shorten(TextLine& line) {
    const bool showsEllipsis = _style.overflow == TextOverflow::Ellipsis;
    const TextGlyph ellipsis = MeasureCharacter(kEllipsis, {}, _style, _out.fonts);
    const float room = _box.x + kSlack - (showsEllipsis ? ellipsis.advance : 0);
    const std::span<TextGlyph> glyphs = GlyphsOf(line);
    line.characterCount = 0;
    float pen = 0;
    for (int index = 0; index < std::ssize(glyphs); ++index) {
      pen += glyphs[index].indent + glyphs[index].advance;
      if (pen > room) break;
      // The count moves only at characters that are not blank, so no blank is left before the
      // ellipsis.
      if (!glyphs[index].isBlank) line.characterCount = index + 1;
      pen += glyphs[index].gap;
    }
    // This is the last line, so after the cut a glyph added at the end falls into its range. In a
    // box 50 wide, with an ellipsis of 8 and glyphs of 10, four glyphs stay and the line is 48
    // wide.
    _out.glyphs.resize(line.firstCharacter + line.characterCount);
    if (showsEllipsis) {
      // The ellipsis joins the span of the last remaining glyph that has a face, which may be on
      // an earlier line.
      const auto lastLetter = std::ranges::find_if(_out.glyphs.rbegin(), _out.glyphs.rend(), &TextGlyph::face);
      const std::size_t span = lastLetter == _out.glyphs.rend() ? 0 : lastLetter->span;
      _out.glyphs.emplace_back(ellipsis).span = span;
      ++line.characterCount;
    }
    line.width = WidthOf(line);
  }

  void Align() {
    const Vec2 extent = Extent();
    // An unbounded side takes the size of the text, as the sums below would be infinite otherwise.
    const Vec2 box{std::isinf(_box.x) ? extent.x : _box.x, std::isinf(_box.y) ? extent.y : _box.y};
    const float firstBaseline = _out.lines.front().baseline;
    const float capTop = firstBaseline + (_out.fonts.IsEmpty() ? 0 : _out.fonts.Primary().CapHeight() * _style.size);
    // The first three rows put the text at the top, middle and bottom: 20 units of text in a box
    // of 50 move by 0, -15 and -30. The fourth puts the first baseline in the middle of the box.
    // The last two centre the stretch from the top of the first line's capitals down to the last
    // baseline or to the first one.
    const float shiftOfRow[] = {0,
                                (extent.y - box.y) / 2,
                                extent.y - box.y,
                                -box.y / 2 - firstBaseline,
                                -(box.y + capTop + _out.lines.back().baseline) / 2,
                                -(box.y + capTop + firstBaseline) / 2};
    const auto alignment = static_cast<std::size_t>(_style.alignment);
    for (TextLine& line : _out.lines) {
      // The alignment's value is three times the row plus the column. Value 5 is row 1, column 2,
      // which sets a line of 30 in a box of 100 at 70.
      line.left = (box.x - line.width) * static_cast<float>(alignment % 3) / 2;
      line.baseline += shiftOfRow[alignment / 3 % std::size(shiftOfRow)];
    }
  }

  void Place(const TextLine& line) {
    if (_style.isRightToLeft) return PlaceFromRight(line);
    float pen = line.left;
    for (TextGlyph& glyph : GlyphsOf(line)) {
      glyph.x = pen + glyph.indent;
      pen = glyph.x + glyph.advance + glyph.gap;
    }
  }

  /// The lines are broken on the logical text; each is then ordered as a part of its paragraph, the ellipsis at the
  /// text's end standing where the character that it replaced stood.
  void PlaceInReadingOrder() {
    const TextLine& last = _out.lines.back();
    std::u32string shown = _text.characters.substr(0, last.firstCharacter + last.characterCount);
    if (EndsInEllipsis() && !shown.empty()) shown.back() = kEllipsis;
    std::vector<LineExtent> extents;
    for (const TextLine& line : _out.lines) {
      extents.push_back({static_cast<std::size_t>(line.firstCharacter), static_cast<std::size_t>(line.characterCount)});
    }
    const std::vector<OrderedLine> ordered = OrderLines(shown, extents);
    for (std::size_t index = 0; index < ordered.size(); ++index) {
      PlaceInOrder(_out.lines[index], ordered[index],
                   std::u32string_view(shown).substr(_out.lines[index].firstCharacter));
    }
  }

  /// A glyph that runs rightward has the room before it on its left, one that runs leftward on its right.
  void PlaceInOrder(const TextLine& line, const OrderedLine& order, std::u32string_view characters) {
    const std::span<TextGlyph> glyphs = GlyphsOf(line);
    const auto sides = [](const TextGlyph& glyph, bool runsLeftward) {
      return runsLeftward ? std::pair(glyph.gap, glyph.indent) : std::pair(glyph.indent, glyph.gap);
    };
    if (order.runsFromTheRight) {
      // Starting at the right end makes trailing blanks, which the width leaves out, hang over on
      // the left. A line at 10 with a width of 40 starts at 50, its letters reach down to 10, and
      // a blank of 5 ends at 5.
      float pen = line.left + line.width;
      for (auto next = order.characters.rbegin(); next != order.characters.rend(); ++next) {
        TextGlyph& glyph = glyphs[next->index];
        const auto [left, right] = sides(glyph, next->runsLeftward);
        glyph.x = pen - right - glyph.advance;
        pen = glyph.x - left;
        Orient(glyph, next->runsLeftward, characters[next->index]);
      }
      return;
    }
    float pen = line.left;
    for (const DirectedCharacter& next : order.characters) {
      TextGlyph& glyph = glyphs[next.index];
      const auto [left, right] = sides(glyph, next.runsLeftward);
      glyph.x = pen + left;
      pen = glyph.x + glyph.advance + right;
      Orient(glyph, next.runsLeftward, characters[next.index]);
    }
  }

  /// A bracket or a sign in a run that reads leftward faces the other way.
  static void Orient(TextGlyph& glyph, bool runsLeftward, char32_t character) {
    glyph.runsLeftward = runsLeftward;
    if (glyph.face && runsLeftward && Mirrored(character) != character) {
      // The glyph stays as it is when its face has no mirrored one.
      if (const GlyphId mirrored = glyph.face->GlyphOf(Mirrored(character))) glyph.id = mirrored;
    }
  }

  bool EndsInEllipsis() const { return _out.isTruncated && _style.overflow == TextOverflow::Ellipsis; }

  void PlaceFromRight(const TextLine& line) {
    const std::span<TextGlyph> glyphs = GlyphsOf(line);
    std::u32string characters = _text.characters.substr(line.firstCharacter, line.characterCount);
    // The address tells whether this is the last line, so callers have to pass the element of
    // _out.lines itself and not a copy.
    if (EndsInEllipsis() && &line == &_out.lines.back() && !characters.empty()) characters.back() = kEllipsis;
    const std::vector<DirectedCharacter> order = OrderLine(characters, LineDirection::RightToLeft);
    float pen = line.left + line.width;
    for (auto next = order.rbegin(); next != order.rend(); ++next) {
      TextGlyph& glyph = glyphs[next->index];
      // Here the indent is on the right and the gap on the left of each glyph, even in runs that
      // read rightward.
      glyph.x = pen - glyph.indent - glyph.advance;
      pen = glyph.x - glyph.gap;
      Orient(glyph, next->runsLeftward, characters[next->index]);
    }
  }

  float WidthOf(const TextLine& line) {
    float width = 0;
    float pen = 0;
    for (const TextGlyph& glyph : GlyphsOf(line)) {
      pen += glyph.indent + glyph.advance;
      // Trailing blanks and the last gap do not count. Advances of 10 and 10 and a blank of 5,
      // with gaps of 1, give a width of 21.
      if (!glyph.isBlank) width = pen;
      pen += glyph.gap;
    }
    return width;
  }

  // The span is void once _out.glyphs is resized or added to.
  std::span<TextGlyph> GlyphsOf(const TextLine& line) {
    return std::span(_out.glyphs).subspan(line.firstCharacter, line.characterCount);
  }
  static float Bottom(const TextLine& line) { return line.baseline + line.ascent - line.height; }
  /// Before alignment.
  Vec2 Extent() const { return {std::ranges::max(_out.lines, {}, &TextLine::width).width, -Bottom(_out.lines.back())}; }

  const StyledText& _text;
  const TextStyle& _style;
  Vec2 _box;
  // Empty until a line first has to break or be balanced, then worked out once for the whole text.
  std::vector<bool> _lineStarts;
  TextLayout _out;
};

}  // namespace

TextLayout LayOutText(const StyledText& text, const TextStyle& style, Vec2 box) {
  return Typesetter(text, style, box).Run();
}

TextLayout LayOutTextToFit(const StyledText& text, TextStyle style, Vec2 box, float minSize) {
  const auto fits = [box](const TextLayout& layout) {
    return !layout.splitsWord && layout.size.x <= box.x + kSlack && layout.size.y <= box.y + kSlack;
  };
  TextLayout largest = LayOutText(text, style, box);
  if (fits(largest) || minSize >= style.size) return largest;

  int fitting = 0;
  // The steps run from the least size, which is accepted without a test, to one already known not
  // to fit. From 10 to 17 there are 28 steps, and the first try is step 14, at 13.5. The upper
  // bound keeps the number within an int.
  int tooLarge = static_cast<int>(std::min(std::ceil((style.size - minSize) / kFitStep), 1e6f));
  // Halving relies on a text that fits at one size also fitting at the smaller ones.
  while (tooLarge - fitting > 1) {
    const int middle = (fitting + tooLarge) / 2;
    style.size = minSize + middle * kFitStep;
    (fits(LayOutText(text, style, box)) ? fitting : tooLarge) = middle;
  }
  style.size = minSize + fitting * kFitStep;
  return LayOutText(text, style, box);
}

}  // namespace tessaly::engine
