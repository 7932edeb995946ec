/*
 * Decodes image bytes into a texture and wraps that in a sprite.
 */
#include "awards/core/sprite_extensions.h"

#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"

namespace tessaly::awards {

base::Ref<engine::Texture> ToTexture(base::ByteView bytes) {
  // This single pixel is what remains if LoadImage cannot read the bytes.
  const auto texture = engine::CreateAsset<engine::Texture>(1, 1);
  texture->LoadImage(bytes);
  return texture;
}

base::Ref<engine::Sprite> ToSprite(base::ByteView bytes, float ppu) {
  return engine::Sprite::Create(ToTexture(bytes), ppu);
}

}  // namespace tessaly::awards
