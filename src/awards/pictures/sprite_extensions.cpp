/*
 * Decodes the bytes of an image file into a texture and wraps that in a sprite. `ToSprite` chooses
 * the decoder by `isPvr` alone, without looking at the bytes, and passes a missing texture on as a
 * missing sprite.
 */
#include "awards/pictures/sprite_extensions.h"

#include "base/errors.h"
#include "core/textures/pvr_texture_extensions.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"

namespace tessaly::awards {

base::Ref<engine::Texture> ToTexture(base::ByteView bytes) {
  // The size is only a placeholder, as `LoadImage` resizes the texture to the picture.
  const auto texture = engine::CreateAsset<engine::Texture>(1, 1);
  texture->LoadImage(bytes);
  return texture;
}

base::Ref<engine::Texture> ToTexturePvr(base::ByteView bytes, engine::FilterMode filterMode) {
  // A `base::Error` from reading the file or from making the texture ends as null; other
  // exceptions pass through.
  try {
    const core::PVRImage image(base::Bytes(bytes.begin(), bytes.end()));
    const auto texture = core::PVRTextureExtensions::LoadIntoTextureUsingIntPtr(image);
    texture->SetFilterMode(filterMode);
    return texture;
  } catch (const base::Error&) {
    return nullptr;
  }
}

base::Ref<engine::Sprite> ToSprite(base::ByteView bytes, bool isPvr, float ppu) {
  const auto texture = isPvr ? ToTexturePvr(bytes, engine::FilterMode::Bilinear) : ToTexture(bytes);
  return texture ? engine::Sprite::Create(texture, ppu) : nullptr;
}

}  // namespace tessaly::awards
