#pragma once

#include "base/bytes.h"
#include "base/ref.h"

namespace tessaly::engine {
class Sprite;
class Texture;
enum class FilterMode;
}  // namespace tessaly::engine

namespace tessaly::awards {

/// The picture of a PNG or JPEG file; for any other bytes, one clear pixel.
base::Ref<engine::Texture> ToTexture(base::ByteView bytes);

/// The texture of a PVR file; empty when it cannot be loaded.
base::Ref<engine::Texture> ToTexturePvr(base::ByteView bytes, engine::FilterMode filterMode);

/// A sprite over the whole of either texture, with `ppu` pixels to a unit; empty without a texture.
base::Ref<engine::Sprite> ToSprite(base::ByteView bytes, bool isPvr, float ppu);

}  // namespace tessaly::awards
