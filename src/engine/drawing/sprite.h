#pragma once

#include "engine/math/rect.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {

class Texture;

/// A region of a texture, with what an image needs to know to size and slice it.
class Sprite final : public Asset {
 public:
  /// The density at which one pixel of a sprite covers one canvas unit. A picture drawn at 3x has 300.
  static constexpr float kReferencePixelsPerUnit = 100;

  /// `region` and `border` are in the texture's pixels, with the origin at its bottom left. In an atlas, leave 4 pixels
  /// around each region, filled with copies of its edge: the renderer samples down to a quarter of the size.
  Sprite(base::Ref<Texture> texture, Rect region, float pixelsPerUnit = kReferencePixelsPerUnit, Insets border = {},
         Vec2 pivot = {0.5f, 0.5f});

  /// A sprite over the whole of `texture`.
  static base::Ref<Sprite> Create(const base::Ref<Texture>& texture, float pixelsPerUnit = kReferencePixelsPerUnit);

  const base::Ref<Texture>& GetTexture() const { return _texture; }
  Rect Region() const { return _region; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Insets Border() const { return _border; }
  Vec2 Pivot() const { return _pivot; }

  /// The region in texture coordinates.
  Rect Uv() const { return _uv; }
  /// How many canvas units one of its pixels covers.
  float UnitsPerPixel() const { return kReferencePixelsPerUnit / _pixelsPerUnit; }
  /// In canvas units.
  Vec2 NativeSize() const { return _region.Size() * UnitsPerPixel(); }

 private:
  base::Ref<Texture> _texture;
  Rect _region;
  Rect _uv;
  float _pixelsPerUnit;
  Insets _border;
  Vec2 _pivot;
};

}  // namespace tessaly::engine
