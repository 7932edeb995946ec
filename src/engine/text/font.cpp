/*
 * Makes font assets from file bytes and holds one default font for the whole application, which is
 * loaded when first asked for.
 */
#include "engine/text/font.h"

#include "base/fields.h"
#include "engine/assets/resources.h"
#include "engine/scene/application.h"
#include "engine/text/font_face.h"

namespace tessaly::engine {
namespace {

struct DefaultFont {
  base::Ref<Font> font;
};

}  // namespace

base::Ref<Font> Font::FromBytes(base::Bytes bytes) {
  auto face = FontFace::Open(std::move(bytes));
  return face ? CreateAsset<Font>(std::move(face)) : nullptr;
}

base::Ref<Font> Font::Default() {
  base::Ref<Font>& font = System<DefaultFont>().font;
  // A failed load leaves the reference empty, so the next call tries again. Setting an empty
  // default also brings the built-in font back on the next call.
  if (!font) font = Resources::Load<Font>("fonts/regular");
  return font;
}

void Font::SetDefault(const base::Ref<Font>& font) {
  System<DefaultFont>().font = font;
}

Font::Font(std::unique_ptr<FontFace> face) : _face(std::move(face)) {}

Font::~Font() = default;

void Font::Describe(base::Fields& fields) {
  fields.Optional("bold", _bold);
  fields.Optional("fallbacks", _fallbacks);
}

}  // namespace tessaly::engine
