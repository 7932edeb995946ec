#pragma once

#include <cstddef>
#include <memory>

#include "engine/math/rect.h"
#include "engine/rendering/gl/gl_object.h"

namespace tessaly::engine::gl {

/// The still layers under an animation on a kept screen: what a plan's first triangles, which stayed the same from
/// frame to frame, made of a part of the screen. With it a frame draws only the triangles after them there, where a
/// driver that draws in software would otherwise fill every layer of that part again.
class Backdrop {
 public:
  /// Whether it holds the first `triangles` of the plan over all of `area`, when at most `unchanged` of them stayed
  /// the same since it was kept.
  bool Serves(std::size_t unchanged, const Rect& area) const;
  /// How many of the plan's first triangles it holds.
  std::size_t Triangles() const { return _triangles; }

  /// Takes `area` of the screen's pixels, which the first `triangles` alone have just drawn. The screen's own
  /// framebuffer must be bound; `corner` is where the plan's pixels start in it.
  void Keep(std::size_t triangles, const Rect& area, Vec2 corner);
  /// Puts its pixels back on `part` of the screen, which must lie inside its area.
  void Show(const Rect& part, Vec2 corner) const;
  /// Gives its pixels back to the driver.
  void Forget();

 private:
  struct Pixels {
    TextureName texture;
    Framebuffer framebuffer;
    Vec2 size;
  };

  std::unique_ptr<Pixels> _pixels;
  Rect _area;
  std::size_t _triangles = 0;
};

}  // namespace tessaly::engine::gl
