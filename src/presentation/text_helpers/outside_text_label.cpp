#include "presentation/text_helpers/outside_text_label.h"

#include <unicode/uchar.h>

#include <utility>

#include "base/fields.h"
#include "base/unicode.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout_controller.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/outside_text.h"
#include "engine/text/text_graphic.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::presentation {
namespace {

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
/// where it should at any width and an overflow's ellipsis falls at the text's end. The label's own overflow mode
/// stays: many a message's box is made to its text after it is set.
void ShowParagraphs(engine::TextGraphic& label, std::string_view text, bool useHinduDigits) {
  const std::string plain =
      engine::PlainOutsideText(text, engine::kMostOutsideParagraphCharacters, engine::OutsideLineBreaks::Kept);
  label.SetRightToLeft(StartsFromTheRight(plain));
  label.SetText(engine::ShapeArabic(plain, {.useHinduDigits = useHinduDigits, .reverse = false}));
}

}  // namespace

void OutsideTextLabel::Describe(base::Fields& fields) {
  fields.Optional("text", _text);
  fields.Optional("useHinduDigits", _useHinduDigits);
  fields.Optional("isReleased", _isReleased);
  fields.Optional("hadMarkup", _hadMarkup);
}

void OutsideTextLabel::Show(std::string text, bool useHinduDigits) {
  if (std::exchange(_isReleased, false)) {
    if (const auto label = GetNode().GetComponent<engine::TextGraphic>()) _hadMarkup = label->HasMarkup();
  }
  _text = std::move(text);
  _useHinduDigits = useHinduDigits;
  ListenToFont();
  Apply();
}

void OutsideTextLabel::ListenToFont() {
  if (_font) return;
  _font = GetNode().GetComponent<LocalizedTextFont>();
  if (_font) _font->Changed.Subscribe(this, &OutsideTextLabel::Apply);
}

void OutsideTextLabel::LetGo() {
  if (std::exchange(_isReleased, true)) return;
  _text.clear();
  if (const auto label = GetNode().GetComponent<engine::TextGraphic>()) label->SetMarkup(_hadMarkup);
}

void OutsideTextLabel::OnEnable() {
  FitAgainIfResized();
}

void OutsideTextLabel::OnRectSizeChanged() {
  FitAgainIfResized();
}

void OutsideTextLabel::FitAgainIfResized() {
  // A node that is not active hears of no change of its size, so a line is measured again once it is.
  const auto label = GetNode().GetComponent<engine::TextGraphic>();
  if (label && !_isReleased && !label->Wraps() && label->LineRoom() != _room) Apply();
}

void OutsideTextLabel::OnDestroy() {
  if (_font) _font->Changed.UnsubscribeAll(this);
}

void OutsideTextLabel::Apply() {
  const auto label = GetNode().GetComponent<engine::TextGraphic>();
  if (!label || _isReleased || std::exchange(_isApplying, true)) return;
  // The cut is measured in the font that the label will show, which its language's font component may not have set yet.
  if (_font) _font->EnsureStarted();
  label->SetMarkup(false);
  if (label->Wraps()) {
    ShowParagraphs(*label, _text, _useHinduDigits);
  } else {
    // The line is given in the order that it stands in, cut to its box unless the box is made to its text.
    label->SetRightToLeft(false);
    label->SetText(WidthFollowsText(*label) ? ShapeOutsideText(engine::PlainOutsideText(_text), _useHinduDigits)
                                            : FitOutsideText(*label, _text, _useHinduDigits));
  }
  _room = label->LineRoom();
  _isApplying = false;
}

}  // namespace tessaly::presentation
