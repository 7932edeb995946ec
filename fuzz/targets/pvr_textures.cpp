// PVR files, from the header to a texture.

#include "core/textures/pvr_texture_extensions.h"
#include "engine/drawing/raw_image.h"
#include "engine/drawing/texture.h"
#include "engine/scene/node.h"
#include "fuzz/support/running.h"
#include "fuzz/support/showing.h"
#include "fuzz/support/target.h"
#include "support/core/pvr_file.h"

namespace tessaly::fuzz {

Seeds MakeSeeds() {
  test::PvrFile withMips{.metaData = base::Bytes(12), .pixels = base::Bytes(40)};
  // Repeats the length of metaData above, so the two 12s have to change together.
  withMips.header.MetaDataSize = 12;
  withMips.header.MipMapCount = 4;
  return {test::PvrFile().Bytes(), withMips.Bytes()};
}

void Fuzz(base::ByteView input) {
  Running<test::EngineTest>();
  // Declared outside the lambda to outlive the image, and still empty if parsing or loading
  // throws.
  base::Ref<engine::Texture> texture;
  Accepts<base::Error>([&] {
    const core::PVRImage image({input.begin(), input.end()});
    image.GetMetaData();
    texture = core::PVRTextureExtensions::LoadIntoTexture(image);
  });
  // Without a texture nothing is exhibited.
  if (texture) Exhibit().AddComponent<engine::RawImage>().SetTexture(texture);
  DrawAndClear();
  // Comes after DrawAndClear because the RawImage shows this texture while the frame is drawn.
  engine::Destroy(texture);
}

}  // namespace tessaly::fuzz
