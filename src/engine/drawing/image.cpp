/*
 * Turns a sprite, or a plain rectangle, into a mesh: one quad, or up to nine when sliced, which
 * the fill then cuts down. `BuildMesh` drives this, starting from the rectangle that `DrawnRect`
 * allows. Slices and layout sizes both take their border from `BorderInUnits`, so a sliced image
 * asks the layout for the same border that it draws. Setters mark the mesh dirty only when a value
 * really differs.
 */
#include "engine/drawing/image.h"

#include "engine/drawing/texture.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::engine {
namespace {

/// The four lines that divide a rectangle into nine along one axis, as a point for each.
std::array<Vec2, 4> SliceLines(const Rect& rect, const Insets& border) {
  const Rect middle = border.Shrink(rect);
  return {rect.Min(), middle.Min(), middle.Max(), rect.Max()};
}

Insets Scaled(const Insets& insets, Vec2 factor) {
  return {insets.left * factor.x, insets.top * factor.y, insets.right * factor.x, insets.bottom * factor.y};
}

}  // namespace

void Image::Describe(base::Fields& fields) {
  Graphic::Describe(fields);
  fields.Optional("sprite", _sprite);
  fields.Optional("sliced", _isSliced);
  fields.Optional("preserveAspect", _preservesAspect);
  fields.Optional("pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
  fields.Optional("fill", _fill.method);
  fields.Optional("fillOrigin", _fill.origin);
  fields.Optional("fillClockwise", _fill.isClockwise);
  fields.Optional("fillAmount", _fill.amount);
}

void Image::SetSprite(const base::Ref<Sprite>& sprite) {
  // `Change` ignores an equal sprite too, but without this return the layout would still be marked
  // dirty.
  if (_sprite == sprite) return;
  Change(_sprite, sprite);
  MarkLayoutDirty(GetNode());
}

void Image::SetFillAmount(float amount) {
  Change(_fill.amount, Clamp01(amount));
}

void Image::SetNativeSize() {
  if (!_sprite) return;
  GetNode().SetAnchorMax(GetNode().AnchorMin());
  GetNode().SetSizeDelta(_sprite->NativeSize());
}

LayoutSizes Image::GetLayoutSizes(Axis axis) {
  if (!_sprite) return {.minimum = 0, .preferred = 0};
  // The middle of a sliced sprite can shrink to nothing, so only the borders count: 10 units left
  // and 20 right prefer a width of 30.
  return {.minimum = 0, .preferred = (_isSliced ? BorderInUnits().Total() : _sprite->NativeSize())[axis]};
}

void Image::BuildMesh(Mesh& mesh, float pixelsPerUnit) {
  const Rect rect = DrawnRect();
  // Written as a negation so that a NaN size is turned away as well as an empty one.
  if (!(rect.width > 0 && rect.height > 0)) return;
  const Color32 color = Color32::From(GetColor());
  mesh.UseTexture(_sprite ? _sprite->GetTexture() : nullptr);
  if (_sprite && _isSliced) {
    AddSlices(mesh, rect, color);
  } else {
    mesh.AddQuad(rect, _sprite ? _sprite->Uv() : Rect{0, 0, 1, 1}, color);
  }
  // The feather is one pixel in local units: 0.5 at two pixels per unit.
  _fill.Apply(mesh, rect, pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0);
}

bool Image::IsMeshStale(float builtPixelsPerUnit, float pixelsPerUnit) const {
  // Only the radial fill uses the feather, the one part of the mesh that depends on density.
  return _fill.method == FillMethod::Radial && builtPixelsPerUnit != pixelsPerUnit;
}

Rect Image::DrawnRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!_sprite || !_preservesAspect || _isSliced) return rect;
  // The smaller ratio makes the whole sprite fit, and the pivot shares out the spare room. A
  // 100x50 region in a 200x200 rectangle has ratios 2 and 4, so it is drawn at 200x100, and a
  // pivot of 0.5 leaves 50 below and above.
  const Vec2 room = rect.Size() / _sprite->Region().Size();
  const Vec2 size = _sprite->Region().Size() * std::min(room.x, room.y);
  const Vec2 corner = rect.Min() + (rect.Size() - size) * GetNode().Pivot();
  return Rect::FromCorners(corner, corner + size);
}

Insets Image::BorderInUnits() const {
  constexpr float kSmallestMultiplier = 0.01f;
  // The lower limit keeps a zero multiplier from dividing by zero and a negative one from turning
  // the border inside out.
  const float factor = _sprite->UnitsPerPixel() / std::max(_pixelsPerUnitMultiplier, kSmallestMultiplier);
  return Scaled(_sprite->Border(), Vec2::Uniform(factor));
}

void Image::AddSlices(Mesh& mesh, const Rect& rect, Color32 color) const {
  // A border that does not fit shrinks alike on both axes, which keeps round corners round.
  const Insets border = BorderInUnits();
  const Vec2 needed = border.Total();
  // Each ratio is 1 when the border fits. A border needing 60 in a width of 30 gives 30 / 60, so
  // it is halved on both axes.
  const float fit =
      std::min(rect.width / std::max(needed.x, rect.width), rect.height / std::max(needed.y, rect.height));
  const auto lines = SliceLines(rect, Scaled(border, Vec2::Uniform(fit)));
  const Vec2 uvPerPixel = _sprite->Uv().Size() / _sprite->Region().Size();
  // The texture's lines use the full border, without `fit`, so a shrunken corner still shows all
  // of its artwork.
  const auto uvLines = SliceLines(_sprite->Uv(), Scaled(_sprite->Border(), uvPerPixel));

  const auto cell = [](const std::array<Vec2, 4>& grid, int x, int y) {
    return Rect::FromCorners({grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y});
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice = cell(lines, x, y);
      // A zero border leaves empty slices, which are skipped; with no border at all only the
      // middle remains.
      if (slice.width > 0 && slice.height > 0) mesh.AddQuad(slice, cell(uvLines, x, y), color);
    }
  }
}

}  // namespace tessaly::engine
