#pragma once

#include "base/bytes.h"
#include "base/ref.h"

namespace tessaly::engine {
class Sprite;
class Texture;
}  // namespace tessaly::engine

namespace tessaly::awards {

/// The picture of a PNG or JPEG file; for any other bytes, one clear pixel.
base::Ref<engine::Texture> ToTexture(base::ByteView bytes);

/// A sprite over the whole of that picture, with `ppu` pixels to a unit.
base::Ref<engine::Sprite> ToSprite(base::ByteView bytes, float ppu);

}  // namespace tessaly::awards
