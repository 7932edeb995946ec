/*
 * Declares how a font entry is stored and puts such an entry onto a label.
 */
#include "presentation/fonts/text_font.h"

#include "engine/assets/text_asset.h"
#include "engine/text/font.h"
#include "engine/text/text_graphic.h"

namespace tessaly::presentation {

void TextFont::Describe(base::Fields& fields) {
  fields.Required("style", Style);
  fields.Required("asset", Asset);
  fields.Required("fontSize", FontSize);
  fields.Optional("lineSpace", LineSpace);
  fields.Optional("charSpace", CharSpace);
  fields.Optional("charsetAsset", CharsetAsset);
  fields.Optional("padding", Padding);
  fields.Optional("samplingPointSize", SamplingPointSize);
  fields.Optional("updateCharsetVersion", UpdateCharsetVersion);
  fields.Optional("updateFontVersion", UpdateFontVersion);
}

void TextFont::ApplyTo(engine::TextGraphic& label, bool withStyleSettings) const {
  label.SetFont(Asset);
  // A label that keeps its own size and spacings still takes the font, so it can follow a change
  // of language.
  if (!withStyleSettings) return;
  label.SetCharacterSpacing(CharSpace);
  label.SetLineSpacing(LineSpace);
  label.SetFontSize(static_cast<float>(FontSize));
  // The maximum follows the size, so none is left over from a former style: going from 40 to 24
  // sets both to 24.
  label.SetMaxFontSize(static_cast<float>(FontSize));
}

}  // namespace tessaly::presentation
