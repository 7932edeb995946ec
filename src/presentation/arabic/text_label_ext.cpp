#include "presentation/arabic/text_label_ext.h"

#include <functional>

#include "base/strings.h"
#include "base/unicode.h"
#include "engine/text/text_graphic.h"
#include "presentation/arabic/arabic_tagged_string.h"

namespace tessaly::presentation {
namespace {

/// All the lines, also those that the overflow mode would cut off.
std::vector<engine::TextLine> AllLines(engine::TextGraphic& label) {
  const engine::TextOverflow overflow = label.Overflow();
  label.SetOverflow(engine::TextOverflow::Overflow);
  std::vector<engine::TextLine> lines = label.Lines();
  label.SetOverflow(overflow);
  return lines;
}

/// `textOf` gives a range of the label's visible characters.
bool ReverseWrappedLines(engine::TextGraphic& label, const std::function<std::string(int first, int count)>& textOf) {
  const std::u32string characters = label.VisibleCharacters();
  std::vector<std::string> lines;
  std::size_t paragraphStart = 0;
  bool isWrapped = false;
  for (const engine::TextLine& line : AllLines(label)) {
    const bool hasLineFeed =
        line.characterCount > 0 && characters[line.firstCharacter + line.characterCount - 1] == '\n';
    isWrapped |= paragraphStart < lines.size();
    lines.insert(lines.begin() + paragraphStart,
                 textOf(line.firstCharacter, line.characterCount - (hasLineFeed ? 1 : 0)));
    if (hasLineFeed) paragraphStart = lines.size();
  }
  if (isWrapped) label.SetText(base::Join(lines, "\n"));
  return isWrapped;
}

}  // namespace

bool TextLabelExt::FixArabicLines(engine::TextGraphic& textField, bool isFixArabic, std::string_view text) {
  if (!isFixArabic) return false;
  if (!text.empty()) textField.SetText(std::string(text));
  const std::u32string characters = textField.VisibleCharacters();
  return ReverseWrappedLines(textField,
                             [&](int first, int count) { return base::ToUtf8(characters.substr(first, count)); });
}

bool TextLabelExt::FixArabicLinesTagged(engine::TextGraphic& textField, const ArabicTaggedString* taggedString) {
  ArabicTaggedString shaped = taggedString ? *taggedString : ArabicTaggedString(textField.Text());
  shaped.ApplyAndSplitLtr();
  textField.SetText(shaped.ConstructLtr());
  return ReverseWrappedLines(textField, [&](int first, int count) { return shaped.Substring(first, count, true); });
}

}  // namespace tessaly::presentation
