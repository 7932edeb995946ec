/*
 * Lays the chosen part of a texture over the node's rectangle as a single quad in the graphic's
 * colour.
 */
#include "engine/drawing/raw_image.h"

#include "engine/drawing/texture.h"
#include "engine/scene/node.h"

namespace tessaly::engine {

void RawImage::Describe(base::Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("texture", _texture);
  fields.Optional("uvRect", _uvRect);
}

void RawImage::BuildMesh(Mesh& mesh, float /*pixelsPerUnit*/) {
  if (!_texture) return;
  mesh.UseTexture(_texture);
  mesh.AddQuad(GetNode().LocalRect(), _uvRect, Color32::From(GetColor()));
}

}  // namespace tessaly::engine
