/*
 * Keeps a camera registered with the painter from enabling to disabling, along with the texture
 * and background colour that it films with. Changing either of these, enabling it and filming once
 * each ask for a redraw.
 */
#include "engine/drawing/texture_camera.h"

#include "engine/drawing/texture.h"
#include "engine/rendering/painter.h"
#include "engine/scene/application.h"
#include "engine/scene/redraw.h"

namespace tessaly::engine {

void TextureCamera::Describe(base::Fields& fields) {
  fields.Optional("backgroundColor", _backgroundColor);
}

void TextureCamera::SetTargetTexture(const base::Ref<Texture>& texture) {
  // Checked before the assignment, so a refused texture leaves the former target in place. Null
  // passes and takes the target away.
  if (texture && texture->Format() != TextureFormat::Rgba32) {
    throw base::ArgumentError("a camera films only into an Rgba32 texture");
  }
  _targetTexture = texture;
  RequestRedraw();
}

void TextureCamera::SetBackgroundColor(Color color) {
  _backgroundColor = color;
  RequestRedraw();
}

void TextureCamera::Render() {
  System<Painter>().Film(*this);
  RequestRedraw();
}

void TextureCamera::OnEnable() {
  System<Painter>().AddCamera(*this);
  RequestRedraw();
}

void TextureCamera::OnDisable() {
  System<Painter>().RemoveCamera(*this);
}

}  // namespace tessaly::engine
