#pragma once

#include "base/bytes.h"

namespace tessaly::engine {

/// What a picture's pixels need of the four channels, so that the driver's copy holds no more than that.
enum class PixelForm {
  Colour,
  /// A shade of grey and the opacity: every pixel that shows is grey.
  Grey,
  /// The opacity alone: every pixel that shows is white, as shadows and panels that vertex colours tint are.
  Opacity,
};

/// The narrowest form that keeps every pixel of `Rgba32` pixels that shows.
PixelForm NarrowestPixelForm(base::ByteView rgba);

/// The bytes a pixel of that form takes.
int ChannelsOf(PixelForm form);

}  // namespace tessaly::engine
