/*
 * Gives a node the preferred size of its text and then tells the listeners. Enabling the node, a
 * change of the localized text and a resize from outside all lead to RecalculateSize, which
 * measures, sets the size and raises the event. Setting the size can itself cause a resize, so
 * AllowChangesProcessing is off during that step and during the event, which keeps a fitting from
 * starting itself again.
 */
#include "ui/text_fitting/text_fitter.h"

#include "base/errors.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "presentation/labels/localized_text_component.h"

namespace tessaly::ui {

void TextFitter::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Optional("localizedComponent", _localizedComponent);
  fields.Optional("fitMode", _fitMode);
}

void TextFitter::RecalculateSize() {
  SafeSetSize(FittedSize());
  // A listener may resize the text's parent, and with it the text.
  AllowChangesProcessing = false;
  OnDimensionsChange.Raise(GetNode());
  AllowChangesProcessing = true;
}

void TextFitter::OnCreate() {
  if (_localizedComponent) _localizedComponent->Changed.Subscribe(this, &TextFitter::RecalculateSize);
}

void TextFitter::OnEnable() {
  // A hidden node is not told of resizes, such as a rotation's.
  RecalculateSize();
}

void TextFitter::OnRectSizeChanged() {
  if (AllowChangesProcessing) RecalculateSize();
}

// A mode for one axis keeps the other side: in Horizontal mode a node of 200 by 40 whose text
// prefers 120 gives 120 by 40.
engine::Vec2 TextFitter::FittedSize() const {
  switch (_fitMode) {
    case FitMode::Horizontal:
      return GetNode().Size().WithX(_text->PreferredWidth());
    case FitMode::Vertical:
      return GetNode().Size().WithY(_text->PreferredHeight());
    case FitMode::All:
      return _text->PreferredSize(_text->Text());
  }
  throw base::ArgumentOutOfRangeError("no fit mode " + base::EnumName(_fitMode));
}

void TextFitter::SafeSetSize(engine::Vec2 size) {
  AllowChangesProcessing = false;
  // An axis that the mode does not fit is not written at all.
  if (_fitMode != FitMode::Vertical) GetNode().SetSize(engine::Axis::Horizontal, size.x);
  if (_fitMode != FitMode::Horizontal) GetNode().SetSize(engine::Axis::Vertical, size.y);
  AllowChangesProcessing = true;
}

}  // namespace tessaly::ui
