#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/graphic.h"
#include "engine/layout/layout_element.h"
#include "engine/text/text_style.h"

namespace tessaly::engine {

struct StyledText;
struct TextLayout;

/// What `Label` and `PlainText` share. Every measurement is right at once after a change, also while inactive.
///
/// In data: `text`, `font`, `size` (17), `bold`, `color` (dark ink), `alignment` (Center), `wrap` (true), `balance`
/// (false: a wrapped paragraph keeps its line count but its lines take about the same width, so that no word is left
/// alone under a full line; for short centred texts), `overflow`, `margins`, `characterSpacing`, `lineSpacing`,
/// `rightToLeft`, `orderByScript`, `autoSize`, `minSize` (10), `maxSize` (the size), `markup` (true) and `sprites`. The
/// tags are listed in `markup.h`. Text from outside is shown with `markup: false`, and any text is laid out only up to
/// `kMostTextCharacters`.
class TextGraphic : public Graphic, public ILayoutElement {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  ~TextGraphic() override;
  void Describe(base::Fields& fields) override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { Restyle(_text, std::move(text)); }
  bool HasMarkup() const { return _hasMarkup; }
  void SetMarkup(bool hasMarkup) { Restyle(_hasMarkup, hasMarkup); }

  /// Empty for the default font.
  const base::Ref<Font>& GetFont() const { return _style.font; }
  void SetFont(const base::Ref<Font>& font) { Restyle(_style.font, font); }
  /// The size as set; see also `FittedFontSize`.
  float FontSize() const { return _style.size; }
  void SetFontSize(float size) { Restyle(_style.size, size); }
  bool IsBold() const { return _style.isBold; }
  void SetBold(bool isBold) { Restyle(_style.isBold, isBold); }
  void SetSprites(std::vector<base::Ref<Sprite>> sprites) { Restyle(_style.sprites, std::move(sprites)); }

  TextAlignment Alignment() const { return _style.alignment; }
  void SetAlignment(TextAlignment alignment) { Restyle(_style.alignment, alignment); }
  bool Wraps() const { return _style.wraps; }
  void SetWrapping(bool wraps) { Restyle(_style.wraps, wraps); }
  bool IsBalanced() const { return _style.balances; }
  void SetBalanced(bool balances) { Restyle(_style.balances, balances); }
  TextOverflow Overflow() const { return _style.overflow; }
  void SetOverflow(TextOverflow overflow) { Restyle(_style.overflow, overflow); }
  Insets Margins() const { return _margins; }
  void SetMargins(Insets margins) { Restyle(_margins, margins); }
  /// Both are extra room, in hundredths of the font size.
  float CharacterSpacing() const { return _style.characterSpacing; }
  void SetCharacterSpacing(float spacing) { Restyle(_style.characterSpacing, spacing); }
  float LineSpacing() const { return _style.lineSpacing; }
  void SetLineSpacing(float spacing) { Restyle(_style.lineSpacing, spacing); }
  /// Lines run from the right, with numbers and Latin words keeping their direction. Letters are not reshaped.
  bool IsRightToLeft() const { return _style.isRightToLeft; }
  void SetRightToLeft(bool isRightToLeft) { Restyle(_style.isRightToLeft, isRightToLeft); }
  /// Each paragraph runs the way of its first letter that has one, and its lines are ordered by their scripts, for
  /// text given in its logical order, letters already joined.
  bool OrdersByScript() const { return _style.ordersByScript; }
  void SetOrderedByScript(bool ordersByScript) { Restyle(_style.ordersByScript, ordersByScript); }

  /// Picks the largest size between the two limits at which the text fits the rectangle without splitting a word.
  bool IsAutoSized() const { return _isAutoSized; }
  void SetAutoSized(bool isAutoSized) { Restyle(_isAutoSized, isAutoSized); }
  float MinFontSize() const { return _minSize; }
  void SetMinFontSize(float size) { Restyle(_minSize, size); }
  float MaxFontSize() const { return _maxSize > 0 ? _maxSize : _style.size; }
  void SetMaxFontSize(float size) { Restyle(_maxSize, size); }
  /// The size that is drawn.
  float FittedFontSize() const;

  // Preferred sizes include the margins. Auto-sized text is measured at its largest size.

  /// Without wrapping.
  float PreferredWidth() const;
  /// When wrapped at the node's present width.
  float PreferredHeight() const;
  /// Of any text in this style, in a box of that width.
  Vec2 PreferredSize(std::string_view text, float width = kUnbounded) const;

  /// The width of a text without tags on one line, at the smallest size drawn: the size, or the least one when
  /// auto-sized. Margins are not included.
  float SmallestLineWidth(std::string_view plainText) const;
  /// What the box leaves a line, inside the margins.
  float LineRoom() const;

  const std::vector<TextLine>& Lines() const;
  int CharacterCount() const;
  /// The text without its tags, as the lines count it.
  std::u32string VisibleCharacters() const;
  /// Whether the overflow mode has cut something off.
  bool IsTruncated() const;
  /// Where each shown character stands, as laid out in the box that the label has now.
  const TextLayout& Layout() const;
  /// How many of the shown characters no face of the font's stack has, which are drawn as the sign for a missing one.
  int MissingGlyphCount() const;
  /// The place before a character (or after the last) in the node's space: no width, and the height of its line.
  Rect CaretRect(int index) const;
  /// The caret place nearest to a point in the node's space.
  int CaretIndexAt(Vec2 localPoint) const;

  LayoutSizes GetLayoutSizes(Axis axis) override;

 protected:
  explicit TextGraphic(bool hasWholeAdvances);

  /// The style at the size that measuring uses.
  TextStyle LargestStyle() const;

  void BuildMesh(Mesh& mesh, float pixelsPerUnit) override;
  bool IsMeshStale(float builtPixelsPerUnit, float pixelsPerUnit) const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Cache;

  template <class T>
  void Restyle(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
  }
  void Invalidate();
  Rect Box() const;
  Vec2 Measure(const StyledText& text, float width) const;
  Cache& Cached() const;

  std::string _text;
  TextStyle _style;
  Insets _margins;
  bool _hasMarkup = true;
  bool _isAutoSized = false;
  float _minSize = 10;
  float _maxSize = 0;
  mutable std::unique_ptr<Cache> _cache;
};

}  // namespace tessaly::engine
