/*
 * Puts a text on a label in a fixed order: the font is started before the text is set, and Arabic
 * lines are fixed last, since where they break depends on both.
 */
#include "prompts/rewarded/popup_text.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::prompts {

void SetPopupText(engine::Label& label, std::string text) {
  if (const auto font = label.GetNode().GetComponent<presentation::LocalizedTextFont>()) font->EnsureStarted();
  label.SetText(std::move(text));
  if (label.Wraps()) presentation::TextLabelExt::FixArabicLines(label, presentation::IsApplicationArabic());
}

}  // namespace tessaly::prompts
