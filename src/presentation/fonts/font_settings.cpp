/*
 * Declares the fields of the font assets and answers two lookups by scanning from the front: a
 * language code leads to a group, and a style to a font in that group's file.
 */
#include "presentation/fonts/font_settings.h"

#include <algorithm>

namespace tessaly::presentation {

// The result points into the vector behind `Fonts()`, so it is good only while that file lives and
// its vector is unchanged.
ITextFont* TextFontFileAbstract::Find(ProjectFontStyle style) const {
  const auto found = std::ranges::find(Fonts(), style, &TextFont::Style);
  return found != Fonts().end() ? &*found : nullptr;
}

void TextFontFile::Describe(base::Fields& fields) {
  fields.Optional("fonts", TextFonts);
}

void TextFontFileMeta::Describe(base::Fields& fields) {
  fields.Required("languages", Languages);
  fields.Optional("fontFileReference", FontFileReference);
  fields.Optional("isDynamic", isDynamic);
  fields.Optional("zgasLink", ZgasLink);
}

// Codes must match exactly: "en" does not find a group that lists just "en-US".
FontGroup FindFontGroup(const std::vector<FontGroup>& groups, std::string_view code) {
  const auto found = std::ranges::find_if(
      groups, [&](const FontGroup& group) { return std::ranges::count(group->Languages, code) > 0; });
  return found != groups.end() ? *found : nullptr;
}

void TextFontsControllerSettings::Describe(base::Fields& fields) {
  fields.Required("fonts", Fonts);
}

}  // namespace tessaly::presentation
