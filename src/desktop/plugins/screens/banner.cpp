/*
 * Builds the strip's screen on the first Show and moves it on later ones; Hide leaves _screen set,
 * so showing again counts on a reference to a destroyed node testing false.
 */
#include "desktop/plugins/screens/banner.h"

#include "desktop/plugins/screens/screen.h"
#include "engine/device/device.h"

namespace tessaly::desktop {

void Banner::Show(engine::Edge edge, int insetPixels) {
  if (!_screen) _screen = &CreateScreen("banner");
  // The inset comes in device pixels but the canvas is laid out in points: 90 pixels at scale 3
  // are 30 points.
  const float inset = static_cast<float>(insetPixels) / engine::Device::Profile().scale;
  if (const auto strip = _screen->Find("strip")) strip->SetInsetFromEdge(edge, inset, kHeightPoints);
}

void Banner::Hide() {
  if (_screen) _screen->Destroy();
}

}  // namespace tessaly::desktop
