/*
 * Shapes text from outside, cuts it to a label's width and puts it on the label. Showing goes
 * through an OutsideTextLabel component on the label's node, which keeps the text and applies it,
 * calling back into FitOutsideText or ShapeOutsideText for a single line. Releasing tells that
 * component to let go.
 */
#include "presentation/text_helpers/outside_text.h"

#include "base/unicode.h"
#include "engine/scene/node.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/outside_text.h"
#include "engine/text/text_graphic.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/highlight_markup.h"
#include "presentation/text_helpers/outside_text_label.h"

namespace tessaly::presentation {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool UsesHinduDigits(const ILocalizationController* texts) {
  // Without a controller the answer is false, so callers may pass null.
  return texts && texts->IsArabic() && texts->UseHindu();
}

}  // namespace

std::string ShapeOutsideText(std::string_view text, const ILocalizationController* texts) {
  return ShapeOutsideText(text, UsesHinduDigits(texts));
}

std::string ShapeOutsideText(std::string_view text, bool useHinduDigits) {
  return engine::ShapeArabic(text,
                             {.useHinduDigits = useHinduDigits, .direction = engine::LineDirection::OfItsFirstLetter});
}

std::string FitOutsideText(const engine::TextGraphic& label, std::string_view text,
                           const ILocalizationController* texts) {
  return FitOutsideText(label, text, UsesHinduDigits(texts));
}

std::string FitOutsideText(const engine::TextGraphic& label, std::string_view text, bool useHinduDigits) {
  const auto shown = [useHinduDigits](std::string_view plain) { return ShapeOutsideText(plain, useHinduDigits); };
  const std::string plain = engine::PlainOutsideText(text);
  const float room = label.LineRoom();
  std::string whole = shown(plain);
  if (room <= 0 || label.SmallestLineWidth(whole) <= room) return whole;

  // Shaping can change widths, so each candidate is measured as it is shown. The widths grow with the length, which
  // lets a halving search find the longest start that fits in a few layouts of a line.
  const std::u32string characters = base::ToUtf32(plain);
  // Builds what would be shown if the first length code points were kept. Counting in UTF-32 keeps
  // a cut from splitting a UTF-8 sequence.
  const auto candidate = [&](std::size_t length) {
    std::string start = base::ToUtf8(std::u32string_view(characters).substr(0, length));
    while (start.ends_with(' ')) start.pop_back();
    // The ellipsis is added before shaping, so that it is ordered together with the text and its
    // width is measured too.
    return shown(start + std::string(kEllipsis));
  };
  // The whole text is already known not to fit, so its length is the upper bound. With 10
  // characters the search tries 5; if that fits it tries 7, and if that does not, 6.
  std::size_t fits = 0;
  std::size_t tooLong = characters.size();
  while (tooLong - fits > 1) {
    const std::size_t middle = (fits + tooLong) / 2;
    (label.SmallestLineWidth(candidate(middle)) <= room ? fits : tooLong) = middle;
  }
  // If no tried length fitted, this is the ellipsis alone, returned without being measured.
  return candidate(fits);
}

void ShowOutsideText(engine::TextGraphic& label, std::string_view text, const ILocalizationController* texts) {
  auto keeper = label.GetNode().GetComponent<OutsideTextLabel>();
  // The component is added once and reused for later texts, so the label's earlier markup and
  // overflow stay stored in one place.
  if (!keeper) keeper = &label.GetNode().AddComponent<OutsideTextLabel>();
  keeper->Show(std::string(text), UsesHinduDigits(texts));
}

void ShowTextOfKey(engine::TextGraphic& label, const LocalizationControllerBase& texts, std::string_view key) {
  if (const auto outside = texts.OutsideTextOf(key)) return ShowOutsideText(label, *outside, &texts);
  // Release comes before SetText; otherwise the component would still hold the old text and could
  // put it back when the box or font changes.
  ReleaseOutsideText(label);
  label.SetText(texts.ForDisplay(texts.GetValueByKey(key)));
}

bool ShowsOutsideText(const engine::TextGraphic& label) {
  const auto keeper = label.GetNode().GetComponent<OutsideTextLabel>();
  // The component stays on the node after a release, so its presence alone does not mean that
  // outside text is shown.
  return keeper && keeper->IsShowing();
}

void ReleaseOutsideText(engine::TextGraphic& label) {
  if (const auto keeper = label.GetNode().GetComponent<OutsideTextLabel>()) keeper->LetGo();
}

void ShowOutsideText(engine::TextGraphic& label, const OutsideText& text, const ILocalizationController* texts) {
  ShowOutsideText(label, std::string_view(text._text), texts);
}

OutsideText OutsideText::WithoutMarkers(std::string_view marker) const {
  return OutsideText(ReplaceMarkers(_text, marker, "", ""));
}

}  // namespace tessaly::presentation
