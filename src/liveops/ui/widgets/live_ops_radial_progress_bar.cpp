/*
 * Shows a value as the fill of a ring image and turns a dot to follow the end of the arc. The
 * dot's angle builds on the direction and start angle that Setup reads from the fill, so Setup has
 * to run before SetProgress.
 */
#include "liveops/ui/widgets/live_ops_radial_progress_bar.h"

#include <cmath>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"

namespace tessaly::liveops {

void LiveOpsRadialProgressBar::Describe(base::Fields& fields) {
  fields.Required("background", _background);
  fields.Required("loadingBar", _loadingBar);
  fields.Optional("dotStatic", _dotStatic);
  fields.Optional("dotDynamic", _dotDynamic);
}

void LiveOpsRadialProgressBar::Setup() {
  _isClockwise = _loadingBar->Fill().isClockwise;
  _origin = static_cast<int>(_loadingBar->Fill().origin);
  _startAngle = static_cast<float>(_origin) * 90 + 180;
  for (const auto& dot : {_dotStatic, _dotDynamic}) {
    if (dot) dot->GetNode().SetRotation(_startAngle);
  }
}

void LiveOpsRadialProgressBar::SetProgress(float value) {
  // Holds the ring at the limit, so that it closes only once the value is within 0.0001 of 1.
  if (value > kVisualProgressLimit && std::abs(value - 1) > 0.0001f) value = kVisualProgressLimit;
  _loadingBar->SetFillAmount(value);
  if (_dotDynamic) _dotDynamic->GetNode().SetRotation(GetAngle(value));
}

float LiveOpsRadialProgressBar::GetAngle(float amount) const {
  // Origin 2 starts at 2 * 90 + 180 = 360; a quarter filled clockwise then gives 360 - 90 = 270.
  return _isClockwise ? _startAngle - amount * 360 : _startAngle + amount * 360;
}

void LiveOpsRadialProgressBar::SetColor(engine::Color color, bool isFront) {
  if (!isFront) return _background->SetColor(color);
  for (const auto& image : {_loadingBar, _dotStatic, _dotDynamic}) {
    if (image) image->SetColor(color);
  }
}

void LiveOpsRadialProgressBar::SetActive(bool active) {
  GetNode().SetActive(active);
}

}  // namespace tessaly::liveops
