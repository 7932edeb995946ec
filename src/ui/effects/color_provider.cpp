/*
 * Reads a graphic's current colour each time it is asked.
 */
#include "ui/effects/color_provider.h"

#include "engine/drawing/graphic.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void ColorProviderGraphic::Describe(base::Fields& fields) {
  fields.Optional("graphic", _graphic);
}

engine::Color ColorProviderGraphic::GetColor() const {
  // The graphic found on the node is not stored, so the lookup is repeated on each call.
  const auto graphic = _graphic ? _graphic : GetNode().GetComponent<engine::Graphic>();
  return graphic ? graphic->GetColor() : engine::Color::Clear();
}

}  // namespace tessaly::ui
