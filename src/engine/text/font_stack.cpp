/*
 * Flattens a font, its fallbacks and the default font into two parallel lists of faces, which Find
 * searches in order.
 */
#include "engine/text/font_stack.h"

#include <algorithm>

#include "engine/text/font.h"

namespace tessaly::engine {

FontStack::FontStack(const base::Ref<Font>& font) {
  Add(font);
  Add(Font::Default());
}

void FontStack::Add(const base::Ref<Font>& font) {
  // Skipping known faces also ends the recursion when fallbacks name each other.
  if (!font || std::ranges::count(_regular, font->Face()) > 0) return;
  _regular.push_back(font->Face());
  // Without a bold font the regular face fills the slot, keeping both lists equally long.
  _bold.push_back(font->Bold() ? font->Bold()->Face() : font->Face());
  for (const base::Ref<Font>& fallback : font->Fallbacks()) Add(fallback);
}

FontStack::Match FontStack::Find(char32_t character, bool isBold) const {
  const auto& faces = isBold ? _bold : _regular;
  for (const auto& face : faces) {
    if (const GlyphId glyph = face->GlyphOf(character)) return {face.get(), glyph};
  }
  return {faces.front().get(), 0};
}

}  // namespace tessaly::engine
