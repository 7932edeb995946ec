/*
 * Builds sprites and works out their texture coordinates once, in the constructor, from the size
 * the texture has then.
 */
#include "engine/drawing/sprite.h"

#include "base/errors.h"
#include "engine/drawing/texture.h"

namespace tessaly::engine {

// The texture must not be null, as `_uv` is computed through it before the body checks anything.
Sprite::Sprite(base::Ref<Texture> texture, Rect region, float pixelsPerUnit, Insets border, Vec2 pivot)
    : _texture(std::move(texture)),
      _region(region),
      _uv(Rect::FromCorners(region.Min() / _texture->Size(), region.Max() / _texture->Size())),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border),
      _pivot(pivot) {
  // Negating the whole condition also turns away NaN, which fails each comparison.
  if (!(pixelsPerUnit > 0 && region.width > 0 && region.height > 0)) {
    throw base::ArgumentError("a sprite needs a size and a density above zero");
  }
}

base::Ref<Sprite> Sprite::Create(const base::Ref<Texture>& texture, float pixelsPerUnit) {
  return CreateAsset<Sprite>(texture, Rect::FromCorners({}, texture->Size()), pixelsPerUnit);
}

}  // namespace tessaly::engine
