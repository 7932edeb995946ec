/*
 * Draws progress as an image's fill amount and turns a cap to the end of that fill. `Setup` has to
 * run before `SetProgress`, because the cap's angle depends on the direction and start angle it
 * takes from the fill image.
 */
#include "ui/progress/radial_progress_ring.h"

#include <cmath>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void RadialProgressRing::Describe(base::Fields& fields) {
  fields.Optional("background", _background);
  fields.Required("loadingBar", _loadingBar);
  fields.Optional("dotStatic", _dotStatic);
  fields.Optional("dotDynamic", _dotDynamic);
}

void RadialProgressRing::Setup() {
  _isClockwise = _loadingBar->Fill().isClockwise;
  _origin = static_cast<int>(_loadingBar->Fill().origin);
  // Each origin step is a quarter turn: origin 0 gives 180 degrees, origin 1 gives 270.
  _startAngle = static_cast<float>(_origin) * 90 + 180;
  for (const base::Ref<engine::Image>& dot : {_dotStatic, _dotDynamic}) {
    if (dot) dot->GetNode().SetRotation(_startAngle);
  }
}

void RadialProgressRing::SetProgress(float value) {
  if (value > kVisualProgressLimit && std::abs(value - 1) > 0.0001f) value = kVisualProgressLimit;
  _loadingBar->SetFillAmount(value);
  // Uses the limited value, so the cap stays on the drawn end. Clockwise from 180, a progress of
  // 0.99 becomes 0.975 and the cap turns to 180 - 351 = -171.
  if (_dotDynamic) _dotDynamic->GetNode().SetRotation(GetAngle(value));
}

float RadialProgressRing::Progress() const {
  return _loadingBar->FillAmount();
}

void RadialProgressRing::SetColor(engine::Color color, bool isFront) {
  if (!isFront) {
    if (_background) _background->SetColor(color);
    return;
  }
  for (const base::Ref<engine::Image>& image : {_loadingBar, _dotStatic, _dotDynamic}) {
    if (image) image->SetColor(color);
  }
}

void RadialProgressRing::SetActive(bool active) {
  GetNode().SetActive(active);
}

}  // namespace tessaly::ui
