#pragma once

#include "engine/drawing/texture.h"
#include "engine/rendering/gl/gl_object.h"

namespace tessaly::engine::gl {

/// The driver's copy of a texture.
class TextureCopy final : public Texture::DeviceCopy {
 public:
  /// Brings the texture's copy up to date and binds it to the active unit.
  static TextureCopy& Bind(Texture& texture);

  explicit TextureCopy(const Texture& texture);

  GLuint Name() const { return _name; }
  /// False for a compressed format that the driver does not have.
  bool IsDrawable() const { return _isDrawable; }
  /// Rises whenever the pixels change, and is never the same for two copies.
  std::uint64_t Revision() const { return _revision; }
  void CountChange();

 private:
  TextureName _name;
  bool _isDrawable = true;
  std::uint64_t _revision = 0;
};

/// Pixels to draw into and then sample, one for one.
class Sheet {
 public:
  /// Makes it at least that large, and binds it to the active unit. What it held may be lost.
  void Reserve(Vec2 size);

  GLuint Name() const { return _name; }
  Vec2 Size() const { return _size; }

 private:
  TextureName _name;
  Vec2 _size;
};

}  // namespace tessaly::engine::gl
