#pragma once

#include "engine/canvas/draw_list.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

class Texture;

/// Films what lies below its node into a texture, and keeps it off the screen. The view is as high as the node's
/// rectangle, centred on it, and has the texture's aspect. While active it films every frame that is drawn.
class TextureCamera final : public Component, public IOffscreen {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<Texture>& TargetTexture() const { return _targetTexture; }
  /// Any `Rgba32` texture. What is filmed stays with the renderer, and does not show in the texture's `Data`.
  void SetTargetTexture(const base::Ref<Texture>& texture);

  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color);

  /// Films once, inside the call. Without a renderer or a texture nothing happens.
  void Render();

 private:
  void OnEnable() override;
  void OnDisable() override;

  base::Ref<Texture> _targetTexture;
  Color _backgroundColor = Color::Clear();
};

}  // namespace tessaly::engine
