#pragma once

#include "base/ref.h"
#include "core/textures/pvr_image.h"
#include "engine/drawing/texture_format.h"

namespace tessaly::engine {
class Texture;
}

/// Textures from PVR files, whose pixels stay compressed. A file that cannot be loaded throws a `base::Error`, and
/// leaves no texture behind.
namespace tessaly::core::PVRTextureExtensions {

engine::TextureFormat GetTextureFormat(const PVRImage& image);
bool IsValidTextureFormat(const PVRImage& image);

/// A new texture of the image's size, format and mip levels.
base::Ref<engine::Texture> LoadIntoTextureUsingIntPtr(const PVRImage& image);
/// Into a texture that has those already.
void LoadIntoTextureUsingIntPtr(const PVRImage& image, engine::Texture& texture);

// A texture copies what it is given, so these need no copy of their own.

inline base::Ref<engine::Texture> LoadIntoTexture(const PVRImage& image) {
  return LoadIntoTextureUsingIntPtr(image);
}
inline void LoadIntoTexture(const PVRImage& image, engine::Texture& texture) {
  LoadIntoTextureUsingIntPtr(image, texture);
}

}  // namespace tessaly::core::PVRTextureExtensions
