/*
 * Shows and measures a label together with its optional font component. Both parts may be null:
 * without a label, showing does nothing and the sizes are 0, and without a font the label keeps
 * the one it has.
 */
#include "events/ui/common_text_font_pair.h"

#include "base/fields.h"
#include "engine/text/text_graphic.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::events {

void CommonTextFontPair::Describe(base::Fields& fields) {
  fields.Required("text", Text);
  fields.Optional("font", Font);
}

void CommonTextFontPair::Show(const presentation::OutsideText& text) const {
  if (!Text) return;
  ApplyFont();
  presentation::ShowOutsideText(*Text, text, presentation::LocalizationControllerBase::Instance().get());
}

void CommonTextFontPair::Show(std::string text) const {
  if (!Text) return;
  // Markup is off so that tag-like characters in the string appear literally.
  Text->SetMarkup(false);
  Text->SetText(std::move(text));
  ApplyFont();
}

void CommonTextFontPair::ApplyFont() const {
  // Starting the component early is what puts the font in place before a measurement.
  if (Font) Font->EnsureStarted();
}

float CommonTextFontPair::PreferredHeight() const {
  return Text ? Text->PreferredHeight() : 0;
}

float CommonTextFontPair::PreferredWidth() const {
  return Text ? Text->PreferredWidth() : 0;
}

}  // namespace tessaly::events
