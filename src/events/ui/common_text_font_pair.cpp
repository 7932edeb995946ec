#include "events/ui/common_text_font_pair.h"

#include "base/fields.h"
#include "engine/text/text_graphic.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::events {

void CommonTextFontPair::Describe(base::Fields& fields) {
  fields.Required("text", Text);
  fields.Optional("font", Font);
}

void CommonTextFontPair::Show(std::string text) const {
  if (!Text) return;
  // An event's texts come with its package: they are shown as text, not markup.
  Text->SetMarkup(false);
  Text->SetText(std::move(text));
  ApplyFont();
}

void CommonTextFontPair::ApplyFont() const {
  if (Font) Font->EnsureStarted();
}

float CommonTextFontPair::PreferredHeight() const {
  return Text ? Text->PreferredHeight() : 0;
}

float CommonTextFontPair::PreferredWidth() const {
  return Text ? Text->PreferredWidth() : 0;
}

void CommonTextFontPair::FixLinesOrder() const {
  if (Text) presentation::TextLabelExt::FixArabicLines(*Text, presentation::IsApplicationArabic());
}

}  // namespace tessaly::events
