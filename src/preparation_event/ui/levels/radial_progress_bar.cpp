/*
 * Draws progress as a filled ring, with optional dots turned to match the ends of the fill.
 */
#include "preparation_event/ui/levels/radial_progress_bar.h"

#include <cmath>

#include "engine/scene/node.h"

namespace tessaly::preparation_event {

void RadialProgressBar::Describe(base::Fields& fields) {
  fields.Optional("background", _background);
  fields.Required("loadingBar", _loadingBar);
  fields.Optional("dotStatic", _dotStatic);
  fields.Optional("dotDynamic", _dotDynamic);
}

void RadialProgressBar::Setup() {
  _isClockwise = _loadingBar->Fill().isClockwise;
  _origin = static_cast<int>(_loadingBar->Fill().origin);
  // Quarter turns from the fill's origin, plus a half turn: an origin of 1 gives 90 + 180 = 270
  // degrees.
  _startAngle = static_cast<float>(_origin) * 90 + 180;
  for (const base::Ref<engine::Image>& dot : {_dotStatic, _dotDynamic}) {
    if (dot) dot->GetNode().SetRotation(_startAngle);
  }
}

void RadialProgressBar::SetProgress(float value) {
  // Values above the limit are held at it, so a nearly finished ring does not look closed. A value
  // within 0.0001 of 1 passes and fills the ring.
  if (value > kVisualProgressLimit && std::abs(value - 1) > 0.0001f) value = kVisualProgressLimit;
  _loadingBar->SetFillAmount(value);
  if (_dotDynamic) _dotDynamic->GetNode().SetRotation(GetAngle(value));
}

void RadialProgressBar::SetColor(engine::Color color, bool isFront) {
  // The back colour touches only the background; the front colour covers the bar and both dots.
  if (!isFront) {
    if (_background) _background->SetColor(color);
    return;
  }
  for (const base::Ref<engine::Image>& graphic : {_loadingBar, _dotStatic, _dotDynamic}) {
    if (graphic) graphic->SetColor(color);
  }
}

void RadialProgressBar::SetActive(bool isActive) {
  GetNode().SetActive(isActive);
}

}  // namespace tessaly::preparation_event
