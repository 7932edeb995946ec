/*
 * Turns laid-out text into textured quads. AddTextQuads takes each line's slice of the glyphs,
 * passes those with a face to AddGlyph and draws a sprite for the others if their span has one.
 * The text, style and layout must belong together, since glyphs point to spans, and lines to
 * glyphs, by index.
 */
#include "engine/text/text_mesh.h"

#include <span>

#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/scene/application.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_measure.h"

namespace tessaly::engine {
namespace {

constexpr float kItalicSlant = 0.2f;

// An explicit span alpha replaces the alpha of the span's colour, and the result multiplies the
// base's: 0.5 on a base of 0.5 gives 0.25. A tint takes over the colour and multiplies the alpha
// once more.
Color32 ColorOf(const SpanStyle& span, const std::optional<Color>& tint, Color base) {
  const float spanAlpha = span.alpha.value_or(span.color ? span.color->a : 1);
  const Color color = tint.value_or(span.color.value_or(base));
  return Color32::From(color.WithAlpha(base.a * spanAlpha * (tint ? tint->a : 1)));
}

void AddGlyph(Mesh& mesh, const TextGlyph& glyph, const SpanStyle& span, Vec2 pen, const TextPaint& paint) {
  const int rasterSize = GlyphAtlas::RasterSize(glyph.size * paint.pixelsPerUnit);
  const GlyphAtlas::Entry& entry = System<GlyphAtlas>().Get(*glyph.face, glyph.id, rasterSize);
  if (!entry.texture) return;
  mesh.UseTexture(entry.texture);
  // The bounds scale with the font size, not with the raster size, so the resolution picked above
  // does not change how large the glyph appears.
  mesh.AddQuad(Rect::FromCorners(pen + entry.bounds.Min() * glyph.size, pen + entry.bounds.Max() * glyph.size),
               entry.uv, ColorOf(span, std::nullopt, paint.color));
  if (!span.isItalic) return;
  // The last four vertices are the quad just added. A corner 10 above the baseline moves 2 to the
  // right and one 5 below it moves 1 to the left, so the baseline stays put.
  for (Vertex& corner : std::span(mesh.vertices).last(4))
    corner.position.x += (corner.position.y - pen.y) * kItalicSlant;
}

}  // namespace

void AddTextQuads(Mesh& mesh, const StyledText& text, const TextStyle& style, const TextLayout& layout,
                  const TextPaint& paint) {
  // Sprites need a font too, as they are centred by its capital height.
  if (layout.fonts.IsEmpty()) return;
  for (const TextLine& line : layout.lines) {
    for (const TextGlyph& glyph : std::span(layout.glyphs).subspan(line.firstCharacter, line.characterCount)) {
      const SpanStyle& span = text.spans[glyph.span].style;
      const Vec2 pen = paint.origin + Vec2{glyph.x, line.baseline};
      if (glyph.face) {
        AddGlyph(mesh, glyph, span, pen, paint);
      } else if (const Sprite* sprite = SpriteOf(span, style)) {
        const float height = glyph.size * kInlineSpriteHeight;
        const float middle = pen.y + glyph.size * layout.fonts.Primary().CapHeight() / 2;
        mesh.UseTexture(sprite->GetTexture());
        mesh.AddQuad({pen.x, middle - height / 2, glyph.advance, height}, sprite->Uv(),
                     ColorOf(span, span.spriteTint, paint.color));
      }
    }
  }
}

}  // namespace tessaly::engine
