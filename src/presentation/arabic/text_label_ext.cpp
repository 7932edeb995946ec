#include "presentation/arabic/text_label_ext.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/strings.h"
#include "base/unicode.h"
#include "engine/scene/node.h"
#include "engine/text/text_flow.h"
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

/// Balances each paragraph as a balanced label does, but over the words between blanks: in visual order a sentence's
/// full stop stands before its last word, where the label's own line breaks would not break. Puts the lines back
/// into reading order. Nothing when the label neither wraps nor has room to.
std::optional<std::string> BalancedArabicLines(const engine::TextGraphic& label, const std::u32string& characters) {
  const engine::Insets margins = label.Margins();
  const float width = label.GetNode().Size().x - margins.left - margins.right;
  if (!label.Wraps() || width <= 0) return std::nullopt;
  const auto measure = [&](std::string_view text) {
    return label.PreferredSize(text).x - margins.left - margins.right;
  };
  const float blank = measure("a a") - measure("aa");

  std::vector<std::string> out;
  bool isWrapped = false;
  for (const std::string& line : base::Split(base::ToUtf8(characters), '\n')) {
    const std::vector<std::string> words = base::Split(line, ' ', base::EmptyParts::Skip);
    std::vector<engine::LinePiece> pieces;
    for (const std::string& word : words) pieces.push_back({measure(word), blank});
    const std::vector<int> counts = engine::BalanceLines(pieces, width);
    isWrapped |= counts.size() >= 2;
    // The visual first line ends the paragraph. As where the label wraps, a line that a blank broke keeps it.
    std::vector<std::string> lines;
    std::size_t next = 0;
    for (const int count : counts) {
      const std::vector<std::string> lineWords(words.begin() + next, words.begin() + next + count);
      next += count;
      lines.insert(lines.begin(), base::Join(lineWords, " ") + (next < words.size() ? " " : ""));
    }
    if (words.empty()) lines.emplace_back();
    out.insert(out.end(), lines.begin(), lines.end());
  }
  if (!isWrapped) return std::nullopt;
  return base::Join(out, "\n");
}

}  // namespace

bool TextLabelExt::FixArabicLines(engine::TextGraphic& textField, bool isFixArabic, std::string_view text) {
  if (!isFixArabic) return false;
  if (!text.empty()) textField.SetText(std::string(text));
  const std::u32string characters = textField.VisibleCharacters();
  if (const auto balanced = BalancedArabicLines(textField, characters)) {
    textField.SetText(*balanced);
    return true;
  }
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
