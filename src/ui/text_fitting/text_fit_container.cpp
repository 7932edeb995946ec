/*
 * Keeps a node as large as a fitted text plus its margins. Start subscribes to the fitter's event
 * and then measures once itself, so a fitting that ran earlier is not missed. Later events run
 * Recalculate, which reports a change only if an axis really got a new size.
 */
#include "ui/text_fitting/text_fit_container.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "ui/text_fitting/text_fitter.h"

namespace tessaly::ui {

void TextFitContainer::Describe(base::Fields& fields) {
  fields.Required("listener", _listener);
  fields.Optional("containerSettings", _containerSettings);
  fields.Optional("horizontalDependency", _horizontalDependency);
  fields.Optional("verticalDependency", _verticalDependency);
  fields.Optional("minWidth", _minWidth);
  fields.Optional("minHeight", _minHeight);
}

engine::Vec2 TextFitContainer::Size() const {
  return GetNode().SizeDelta();
}

void TextFitContainer::Recalculate(engine::Node& source) {
  const engine::Vec2 needed = source.Size() + _containerSettings.Total();
  bool hasChanged = false;
  // With margins of 20 in total and a minimum of 100, a text 60 wide gives 100 and one 150 wide
  // gives 170.
  if (_horizontalDependency) hasChanged |= Resize(engine::Axis::Horizontal, std::max(_minWidth, needed.x));
  if (_verticalDependency) hasChanged |= Resize(engine::Axis::Vertical, std::max(_minHeight, needed.y));
  if (hasChanged) ContainerSizeChanged.Raise(*this, GetNode().Size());
  // Comes after the resizing. Set earlier, it would let a text that stretches with this node start
  // a new fitting inside the present one.
  _listener->AllowChangesProcessing = true;
}

void TextFitContainer::Start() {
  _listener->OnDimensionsChange.Subscribe(this, &TextFitContainer::Recalculate);
  Recalculate(_listener->GetNode());
}

bool TextFitContainer::Resize(engine::Axis axis, float size) {
  if (GetNode().Size()[axis] == size) return false;
  GetNode().SetSize(axis, size);
  return true;
}

}  // namespace tessaly::ui
