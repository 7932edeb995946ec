#pragma once

#include "engine/drawing/graphic.h"

namespace tessaly::engine {

/// Draws a texture over its rectangle, and nothing while it has none.
class RawImage final : public Graphic {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<Texture>& GetTexture() const { return _texture; }
  void SetTexture(const base::Ref<Texture>& texture) { Change(_texture, texture); }
  Rect UvRect() const { return _uvRect; }
  void SetUvRect(Rect uv) { Change(_uvRect, uv); }

 private:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) override;

  base::Ref<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace tessaly::engine
