#include "presentation/text_helpers/outside_text.h"

#include <unicode/uchar.h>

#include "base/unicode.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout_controller.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/outside_text.h"
#include "engine/text/text_graphic.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

/// Whether the first letter that has a direction reads from the right.
bool StartsFromTheRight(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const auto direction = u_charDirection(static_cast<UChar32>(base::NextCharacter(text, offset)));
    if (direction == U_LEFT_TO_RIGHT) return false;
    if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
  }
  return false;
}

/// Whether a layout gives the label the width of its text, so that its box says nothing of its place: a size fitter on
/// it, or a row that sizes it.
bool WidthFollowsText(const engine::TextGraphic& label) {
  const engine::Node& node = label.GetNode();
  const auto fitter = node.GetComponent<engine::ContentSizeFitter>();
  if (fitter && fitter->IsEnabled() && fitter->Fit(engine::Axis::Horizontal) != engine::SizeFit::Unconstrained) {
    return true;
  }
  const engine::Node* parent = node.Parent();
  const auto row = parent ? parent->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  return row && row->IsEnabled() && row->ControlsChildSize(engine::Axis::Horizontal) &&
         !engine::IsIgnoredByLayout(node);
}

/// Paragraphs are laid out in their logical order, from the right when they read that way, so that each line wraps
/// where it should at any width and the overflow's ellipsis falls at the text's end.
void ShowParagraphs(engine::TextGraphic& label, std::string_view text, const ILocalizationController* texts) {
  const std::string plain =
      engine::PlainOutsideText(text, engine::kMostOutsideParagraphCharacters, engine::OutsideLineBreaks::Kept);
  const bool useHinduDigits = texts && texts->IsArabic() && texts->UseHindu();
  label.SetRightToLeft(StartsFromTheRight(plain));
  if (label.Overflow() == engine::TextOverflow::Overflow) label.SetOverflow(engine::TextOverflow::Ellipsis);
  label.SetText(engine::ShapeArabic(plain, {.useHinduDigits = useHinduDigits, .reverse = false}));
}

}  // namespace

std::string ShapeOutsideText(std::string_view text, const ILocalizationController* texts) {
  const bool useHinduDigits = texts && texts->IsArabic() && texts->UseHindu();
  return engine::ShapeArabic(text,
                             {.useHinduDigits = useHinduDigits, .direction = engine::LineDirection::OfItsFirstLetter});
}

std::string FitOutsideText(const engine::TextGraphic& label, std::string_view text,
                           const ILocalizationController* texts) {
  const auto shown = [texts](std::string_view plain) { return ShapeOutsideText(plain, texts); };
  const std::string plain = engine::PlainOutsideText(text);
  const float room = label.LineRoom();
  std::string whole = shown(plain);
  if (room <= 0 || label.SmallestLineWidth(whole) <= room) return whole;

  // Shaping can change widths, so each candidate is measured as it is shown. The widths grow with the length, which
  // lets a halving search find the longest start that fits in a few layouts of a line.
  const std::u32string characters = base::ToUtf32(plain);
  const auto candidate = [&](std::size_t length) {
    std::string start = base::ToUtf8(std::u32string_view(characters).substr(0, length));
    while (start.ends_with(' ')) start.pop_back();
    return shown(start + std::string(kEllipsis));
  };
  std::size_t fits = 0;
  std::size_t tooLong = characters.size();
  while (tooLong - fits > 1) {
    const std::size_t middle = (fits + tooLong) / 2;
    (label.SmallestLineWidth(candidate(middle)) <= room ? fits : tooLong) = middle;
  }
  return candidate(fits);
}

void ShowOutsideText(engine::TextGraphic& label, std::string_view text, const ILocalizationController* texts) {
  // The cut is measured in the font that the label will show, which its language's font component may not have set yet.
  if (const auto font = label.GetNode().GetComponent<LocalizedTextFont>()) font->EnsureStarted();
  label.SetMarkup(false);
  if (label.Wraps()) return ShowParagraphs(label, text, texts);
  // The line is given in the order that it stands in, cut to its box unless the box is made to its text.
  label.SetRightToLeft(false);
  if (WidthFollowsText(label)) return label.SetText(ShapeOutsideText(engine::PlainOutsideText(text), texts));
  label.SetText(FitOutsideText(label, text, texts));
}

void ShowOutsideText(engine::TextGraphic& label, const OutsideText& text, const ILocalizationController* texts) {
  ShowOutsideText(label, std::string_view(text.AsReceived()), texts);
}

}  // namespace tessaly::presentation
