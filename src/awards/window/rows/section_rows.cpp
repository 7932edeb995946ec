/*
 * Writes a section's header and makes the row as high as that text.
 */
#include "awards/window/rows/section_rows.h"

#include "engine/text/label.h"
#include "presentation/labels/localized_text_font.h"

namespace tessaly::awards {

void AwardsTabHeaderRow::Describe(base::Fields& fields) {
  AScrollerRowItem::Describe(fields);
  fields.Required("text", _text);
  fields.Optional("fontUpdater", _fontUpdater);
}

void AwardsTabHeaderRow::SetText(const std::string& text, float leftRight) {
  _text->SetText(text);
  _text->SetMargins({.left = leftRight, .right = leftRight});
  if (_fontUpdater) _fontUpdater->EnsureStarted();
  // The height is measured last, because the margins and the font both affect how the text is laid
  // out.
  SetHeight(_text->PreferredSize(text).y);
}

}  // namespace tessaly::awards
