#include "presentation/text_helpers/outside_text_label.h"

#include <utility>

#include "base/fields.h"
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

/// Whether a layout gives the label its text's extent along `axis`, so that its box says nothing of its place: a size
/// fitter on it, or a row or a column that sizes it that way.
bool FollowsText(const engine::TextGraphic& label, engine::Axis axis) {
  const engine::Node& node = label.GetNode();
  const auto fitter = node.GetComponent<engine::ContentSizeFitter>();
  if (fitter && fitter->IsEnabled() && fitter->Fit(axis) != engine::SizeFit::Unconstrained) return true;
  const engine::Node* parent = node.Parent();
  if (!parent || engine::IsIgnoredByLayout(node)) return false;
  const engine::LinearLayoutGroup* group = parent->GetComponent<engine::HorizontalLayoutGroup>().Get();
  if (axis == engine::Axis::Vertical) group = parent->GetComponent<engine::VerticalLayoutGroup>().Get();
  return group && group->IsEnabled() && group->ControlsChildSize(axis);
}

/// Paragraphs are given in their logical order, letters joined, and the layout orders each line by its scripts once
/// the lines are broken, so that they wrap where they should at any width and an ellipsis falls at the text's end. A
/// box that a layout makes to the text's height is left to its own overflow; any other keeps the lines that it holds
/// and ends the last with an ellipsis.
void ShowParagraphs(engine::TextGraphic& label, std::string_view text, bool useHinduDigits,
                    engine::TextOverflow ownOverflow) {
  const std::string plain =
      engine::PlainOutsideText(text, engine::kMostOutsideParagraphCharacters, engine::OutsideLineBreaks::Kept);
  label.SetRightToLeft(false);
  label.SetOrderedByScript(true);
  label.SetOverflow(FollowsText(label, engine::Axis::Vertical) ? ownOverflow : engine::TextOverflow::Ellipsis);
  label.SetText(engine::ShapeArabic(plain, {.useHinduDigits = useHinduDigits, .reverse = false}));
}

}  // namespace

void OutsideTextLabel::Describe(base::Fields& fields) {
  fields.Optional("text", _text);
  fields.Optional("useHinduDigits", _useHinduDigits);
  fields.Optional("isReleased", _isReleased);
  fields.Optional("hadMarkup", _hadMarkup);
  fields.Optional("hadOverflow", _hadOverflow);
}

void OutsideTextLabel::Show(std::string text, bool useHinduDigits) {
  if (std::exchange(_isReleased, false)) {
    if (const auto label = GetNode().GetComponent<engine::TextGraphic>()) {
      _hadMarkup = label->HasMarkup();
      _hadOverflow = label->Overflow();
    }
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
  if (const auto label = GetNode().GetComponent<engine::TextGraphic>()) {
    label->SetMarkup(_hadMarkup);
    label->SetOverflow(_hadOverflow);
    label->SetOrderedByScript(false);
  }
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
    ShowParagraphs(*label, _text, _useHinduDigits, _hadOverflow);
  } else {
    // The line is given in the order that it stands in, cut to its box unless the box is made to its text.
    // A paragraph shown before set the overflow of its own.
    if (label->OrdersByScript()) label->SetOverflow(_hadOverflow);
    label->SetRightToLeft(false);
    label->SetOrderedByScript(false);
    label->SetText(FollowsText(*label, engine::Axis::Horizontal)
                       ? ShapeOutsideText(engine::PlainOutsideText(_text), _useHinduDigits)
                       : FitOutsideText(*label, _text, _useHinduDigits));
  }
  _room = label->LineRoom();
  _isApplying = false;
}

}  // namespace tessaly::presentation
