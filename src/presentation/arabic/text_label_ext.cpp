#include "presentation/arabic/text_label_ext.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/strings.h"
#include "base/unicode.h"
#include "engine/scene/node.h"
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

/// The words of one paragraph of shaped text, in visual order, and how wide each is.
struct Paragraph {
  std::vector<std::u32string> words;
  std::vector<float> widths;
};

/// Fills lines from the left as far as `width` allows: the lines of the paragraph in visual order, as word counts.
std::vector<int> WrapGreedily(const Paragraph& paragraph, float width, float blank) {
  std::vector<int> counts;
  float used = 0;
  for (std::size_t i = 0; i < paragraph.words.size(); ++i) {
    const float word = paragraph.widths[i];
    if (!counts.empty() && counts.back() > 0 && used + blank + word <= width) {
      used += blank + word;
      ++counts.back();
    } else {
      counts.push_back(1);
      used = word;
    }
  }
  return counts;
}

/// Breaks each paragraph into as many lines as the label's width needs, but into lines of about the same width, so
/// that no line is left with a word or two; then puts the lines back into reading order. Nothing when the label
/// neither wraps nor has room to.
std::optional<std::string> BalancedArabicLines(const engine::TextGraphic& label, const std::u32string& characters) {
  const engine::Insets margins = label.Margins();
  const float width = label.GetNode().Size().x - margins.left - margins.right;
  if (!label.Wraps() || width <= 0) return std::nullopt;
  const auto measure = [&](std::u32string_view text) {
    return label.PreferredSize(base::ToUtf8(text)).x - margins.left - margins.right;
  };
  const float blank = measure(U"a a") - measure(U"aa");

  std::vector<std::string> out;
  bool isWrapped = false;
  for (const std::string& line : base::Split(base::ToUtf8(characters), '\n')) {
    Paragraph paragraph;
    for (const std::string& word : base::Split(line, ' ', base::EmptyParts::Skip)) {
      paragraph.words.push_back(base::ToUtf32(word));
      paragraph.widths.push_back(measure(paragraph.words.back()));
    }
    std::vector<int> counts = WrapGreedily(paragraph, width, blank);
    if (counts.size() >= 2) {
      isWrapped = true;
      // The narrowest width at which the paragraph still takes no more lines.
      float narrow = *std::ranges::max_element(paragraph.widths);
      float wide = width;
      for (int step = 0; step < 16 && wide - narrow > 0.5f; ++step) {
        const float middle = (narrow + wide) / 2;
        (WrapGreedily(paragraph, middle, blank).size() <= counts.size() ? wide : narrow) = middle;
      }
      counts = WrapGreedily(paragraph, wide, blank);
    }
    // The visual first line ends the paragraph. As where the label wraps, a line that a blank broke keeps it.
    std::vector<std::string> lines;
    std::size_t next = 0;
    for (const int count : counts) {
      std::vector<std::string> words;
      for (int i = 0; i < count; ++i) words.push_back(base::ToUtf8(paragraph.words[next++]));
      lines.insert(lines.begin(), base::Join(words, " ") + (next < paragraph.words.size() ? " " : ""));
    }
    if (paragraph.words.empty()) lines.emplace_back();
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
