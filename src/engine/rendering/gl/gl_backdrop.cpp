/*
 * Keeps a copy of part of the screen in a texture, so that later frames can put it back instead of
 * drawing its layers again. Keep fills the copy and records its area and triangle count, Serves
 * compares a new frame with that record, and Show blits from it. Show needs pixels from an earlier
 * Keep, as it does not check for them.
 */
#include "engine/rendering/gl/gl_backdrop.h"

#include <algorithm>

namespace tessaly::engine::gl {

bool Backdrop::Serves(std::size_t unchanged, const Rect& area) const {
  return _pixels && _triangles > 0 && _triangles <= unchanged && area.x >= _area.x && area.y >= _area.y &&
         area.Max().x <= _area.Max().x && area.Max().y <= _area.Max().y;
}

void Backdrop::Keep(std::size_t triangles, const Rect& area, Vec2 corner) {
  // The texture only grows, each side by itself: one of 300 by 100 asked for 200 by 150 becomes
  // 300 by 150. Smaller areas use its lower left corner.
  if (!_pixels || area.width > _pixels->size.x || area.height > _pixels->size.y) {
    const Vec2 size =
        _pixels ? Vec2{std::max(area.width, _pixels->size.x), std::max(area.height, _pixels->size.y)} : area.Size();
    _pixels = std::make_unique<Pixels>();
    _pixels->size = size;
    glBindTexture(GL_TEXTURE_2D, _pixels->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _pixels->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _pixels->texture, 0);
    // The copy below reads from the bound framebuffer, which must be the screen again and not the
    // new texture's.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glBindTexture(GL_TEXTURE_2D, _pixels->texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, corner.x + area.x, corner.y + area.y, area.width, area.height);
  _area = area;
  _triangles = triangles;
}

void Backdrop::Show(const Rect& part, Vec2 corner) const {
  // The texture's origin is the kept area's corner, so with an area from x = 100, a part at 130 is
  // read from column 30.
  const Vec2 from = part.Min() - _area.Min();
  const Vec2 to = corner + part.Min();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _pixels->framebuffer);
  glBlitFramebuffer(from.x, from.y, from.x + part.width, from.y + part.height, to.x, to.y, to.x + part.width,
                    to.y + part.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void Backdrop::Forget() {
  _pixels.reset();
  _triangles = 0;
}

}  // namespace tessaly::engine::gl
