/*
 * Holds a text with its style and answers questions about its size, lines and carets from one
 * lazily filled cache. Changing a field through its setter drops the cache; the next question
 * parses the text again and lays it out if it needs a layout. The layout belongs to one box size
 * and is remade when the box differs, so a resized node needs no call to Invalidate. The mesh and
 * the carets read that layout, while preferred sizes are measured separately.
 */
#include "engine/text/text_graphic.h"

#include <algorithm>
#include <optional>

#include "engine/drawing/sprite.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_mesh.h"

namespace tessaly::engine {
namespace {

constexpr Color kInk = Color::Rgb(0x1F2A44);

}  // namespace

/// What has been worked out since the text or its style last changed.
struct TextGraphic::Cache {
  // Has to stay the first member, because Cached() fills the struct by position with the parsed
  // text.
  StyledText text;
  std::optional<TextLayout> layout;
  // The box size that the layout was made for.
  Vec2 layoutBox;
  std::optional<float> preferredWidth;
  std::optional<float> preferredHeight;
  // The node width that the preferred height was measured at; another width makes it out of date.
  float preferredHeightWidth = 0;
  // The atlas generation noted by the last BuildMesh, or -1 while no mesh has been built from this
  // cache.
  int atlasGeneration = -1;
};

TextGraphic::TextGraphic(bool hasWholeAdvances) {
  Graphic::SetColor(kInk);
  _style.hasWholeAdvances = hasWholeAdvances;
}

TextGraphic::~TextGraphic() = default;

void TextGraphic::Describe(base::Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("text", _text);
  fields.Optional("font", _style.font);
  fields.Optional("size", _style.size);
  fields.Optional("bold", _style.isBold);
  fields.Optional("alignment", _style.alignment);
  fields.Optional("wrap", _style.wraps);
  fields.Optional("balance", _style.balances);
  fields.Optional("overflow", _style.overflow);
  fields.Optional("margins", _margins);
  fields.Optional("characterSpacing", _style.characterSpacing);
  fields.Optional("lineSpacing", _style.lineSpacing);
  fields.Optional("rightToLeft", _style.isRightToLeft);
  fields.Optional("orderByScript", _style.ordersByScript);
  fields.Optional("autoSize", _isAutoSized);
  fields.Optional("minSize", _minSize);
  fields.Optional("maxSize", _maxSize);
  fields.Optional("markup", _hasMarkup);
  fields.Optional("sprites", _style.sprites);
}

float TextGraphic::FittedFontSize() const {
  return Layout().fontSize;
}

float TextGraphic::PreferredWidth() const {
  Cache& cache = Cached();
  if (!cache.preferredWidth) cache.preferredWidth = Measure(cache.text, kUnbounded).x;
  return *cache.preferredWidth;
}

float TextGraphic::PreferredHeight() const {
  Cache& cache = Cached();
  const float width = GetNode().Size().x;
  if (!cache.preferredHeight || cache.preferredHeightWidth != width) {
    cache.preferredHeight = Measure(cache.text, width).y;
    cache.preferredHeightWidth = width;
  }
  return *cache.preferredHeight;
}

Vec2 TextGraphic::PreferredSize(std::string_view text, float width) const {
  return Measure(ParseMarkup(text, _hasMarkup), width);
}

float TextGraphic::SmallestLineWidth(std::string_view plainText) const {
  TextStyle style = _style;
  // The least size may be set above the largest, and then the largest counts: with a least size of
  // 10 and a largest of 8, the text is measured at 8.
  if (_isAutoSized) style.size = std::min(_minSize, MaxFontSize());
  return LayOutText(ParseMarkup(plainText, /*readsTags=*/false), style, {kUnbounded, kUnbounded}).size.x;
}

float TextGraphic::LineRoom() const {
  return Box().width;
}

const std::vector<TextLine>& TextGraphic::Lines() const {
  return Layout().lines;
}

int TextGraphic::CharacterCount() const {
  return static_cast<int>(Cached().text.characters.size());
}

std::u32string TextGraphic::VisibleCharacters() const {
  return Cached().text.characters;
}

bool TextGraphic::IsTruncated() const {
  return Layout().isTruncated;
}

int TextGraphic::MissingGlyphCount() const {
  // Glyph 0 of a face is its sign for a missing character; entries without a face are not counted.
  return static_cast<int>(
      std::ranges::count_if(Layout().glyphs, [](const TextGlyph& glyph) { return glyph.face && glyph.id == 0; }));
}

Rect TextGraphic::CaretRect(int index) const {
  const TextLayout& layout = Layout();
  index = std::clamp(index, 0, static_cast<int>(layout.glyphs.size()));
  // Takes the last line that starts at or before the index. With lines starting at 0 and 5, index
  // 5 belongs to the second one. The step back is valid because the first line starts at 0 and
  // there is at least one line.
  const TextLine& line = *std::prev(std::ranges::upper_bound(layout.lines, index, {}, &TextLine::firstCharacter));
  float x = line.left;
  if (line.characterCount > 0) {
    const bool isAfterLast = index == line.firstCharacter + line.characterCount;
    const TextGlyph& glyph = layout.glyphs[isAfterLast ? index - 1 : index];
    // The place before a glyph is its left edge when it runs rightward and its right edge when it
    // runs leftward; after the last glyph it is the other way round. A leftward glyph at 10 with
    // an advance of 8 has its caret at 18 before it and at 10 after it.
    x = glyph.x + (isAfterLast != glyph.runsLeftward ? glyph.advance : 0);
  }
  const Rect box = Box();
  // Baselines count from the top of the box and go negative downwards. Baseline plus ascent is the
  // line's top edge, and taking off the height gives the bottom edge, where the rectangle starts.
  return {box.x + x, box.Max().y + line.baseline + line.ascent - line.height, 0, line.height};
}

int TextGraphic::CaretIndexAt(Vec2 localPoint) const {
  const std::vector<TextLine>& lines = Lines();
  // The search leaves out the last line, which is then the answer for a point below all the
  // others.
  const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& candidate) {
    return localPoint.y >= CaretRect(candidate.firstCharacter).y;
  });
  // The place after a line's last character is the start of the next line, if there is one.
  const int last = line->firstCharacter + line->characterCount - (line + 1 == lines.end() ? 0 : 1);
  const auto distance = [&](int index) { return std::abs(CaretRect(index).x - localPoint.x); };
  int nearest = line->firstCharacter;
  for (int index = nearest + 1; index <= last; ++index) {
    // On a tie the later index wins, so the caret goes past characters that take no room.
    if (distance(index) <= distance(nearest)) nearest = index;
  }
  return nearest;
}

LayoutSizes TextGraphic::GetLayoutSizes(Axis axis) {
  return {.minimum = 0, .preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void TextGraphic::BuildMesh(Mesh& mesh, float pixelsPerUnit) {
  // Noted before the quads are added, so that if adding them moves the atlas on, the mesh counts
  // as stale and is built again.
  Cached().atlasGeneration = System<GlyphAtlas>().Generation();
  const Rect box = Box();
  AddTextQuads(mesh, Cached().text, _style, Layout(), {{box.x, box.Max().y}, GetColor(), pixelsPerUnit});
}

bool TextGraphic::IsMeshStale(float builtPixelsPerUnit, float pixelsPerUnit) const {
  if (Cached().atlasGeneration != System<GlyphAtlas>().Generation()) return true;
  if (builtPixelsPerUnit == pixelsPerUnit) return false;
  const float size = FittedFontSize();
  // A new scale matters only when the glyphs would be rasterised at another size.
  return GlyphAtlas::RasterSize(size * builtPixelsPerUnit) != GlyphAtlas::RasterSize(size * pixelsPerUnit);
}

void TextGraphic::OnEnable() {
  Graphic::OnEnable();
  MarkLayoutDirty(GetNode());
}

void TextGraphic::OnDisable() {
  Graphic::OnDisable();
  MarkLayoutDirty(GetNode());
}

void TextGraphic::Invalidate() {
  _cache.reset();
  SetVerticesDirty();
  // A text that is inactive now marks its node in OnEnable instead.
  if (IsActiveAndEnabled()) MarkLayoutDirty(GetNode());
}

Rect TextGraphic::Box() const {
  return _margins.Shrink(GetNode().LocalRect());
}

TextStyle TextGraphic::LargestStyle() const {
  TextStyle style = _style;
  if (_isAutoSized) style.size = MaxFontSize();
  return style;
}

Vec2 TextGraphic::Measure(const StyledText& text, float width) const {
  // An empty text asks for its margins alone, without the height of a line.
  if (text.characters.empty()) return _margins.Total();
  // The margins come off the width before layout and are added to the result: a width of 200 with
  // 20 of margins wraps at 180. An unbounded width stays unbounded.
  return LayOutText(text, LargestStyle(), {width - _margins.Total().x, kUnbounded}).size + _margins.Total();
}

// The reference holds until the next Invalidate, which destroys the cache.
TextGraphic::Cache& TextGraphic::Cached() const {
  if (!_cache) _cache = std::make_unique<Cache>(ParseMarkup(_text, _hasMarkup));
  return *_cache;
}

const TextLayout& TextGraphic::Layout() const {
  Cache& cache = Cached();
  const Vec2 box = Box().Size();
  if (!cache.layout || cache.layoutBox != box) {
    cache.layout =
        _isAutoSized ? LayOutTextToFit(cache.text, LargestStyle(), box, _minSize) : LayOutText(cache.text, _style, box);
    cache.layoutBox = box;
  }
  return *cache.layout;
}

}  // namespace tessaly::engine
