/*
 * Scans four-byte pixels for the fewest channels that still reproduce each one with some opacity,
 * and stops at the first coloured pixel.
 */
#include "engine/drawing/pixel_form.h"

namespace tessaly::engine {

PixelForm NarrowestPixelForm(base::ByteView rgba) {
  PixelForm form = PixelForm::Opacity;
  for (const std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 0) continue;
    if (pixel[0] != pixel[1] || pixel[1] != pixel[2]) return PixelForm::Colour;
    // One shade below 255 settles this, but the scan goes on, as colour may still follow.
    if (pixel[0] != 255) form = PixelForm::Grey;
  }
  return form;
}

int ChannelsOf(PixelForm form) {
  return form == PixelForm::Opacity ? 1 : (form == PixelForm::Grey ? 2 : 4);
}

}  // namespace tessaly::engine
