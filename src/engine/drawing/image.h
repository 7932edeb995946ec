#pragma once

#include "engine/drawing/graphic.h"
#include "engine/drawing/image_fill.h"
#include "engine/drawing/sprite.h"
#include "engine/layout/layout_element.h"

namespace tessaly::engine {

/// Draws a sprite, or without one a plain rectangle of its colour. It prefers the sprite's native size in a layout.
///
/// In data, beside a graphic's fields: `sprite`, `sliced`, `preserveAspect`, `pixelsPerUnitMultiplier`, and `fill`
/// (horizontal, vertical or radial) with `fillOrigin`, `fillClockwise` and `fillAmount`.
class Image : public Graphic, public ILayoutElement {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const base::Ref<Sprite>& sprite);

  /// Whether the sprite's border keeps its size while the middle stretches.
  bool IsSliced() const { return _isSliced; }
  void SetSliced(bool isSliced) { Change(_isSliced, isSliced); }
  /// A multiplier of 2 draws the border half as wide.
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier) { Change(_pixelsPerUnitMultiplier, multiplier); }
  bool PreservesAspect() const { return _preservesAspect; }
  void SetPreserveAspect(bool preserves) { Change(_preservesAspect, preserves); }

  const ImageFill& Fill() const { return _fill; }
  void SetFillMethod(FillMethod method) { Change(_fill.method, method); }
  void SetFillOrigin(FillOrigin origin) { Change(_fill.origin, origin); }
  void SetFillClockwise(bool isClockwise) { Change(_fill.isClockwise, isClockwise); }
  float FillAmount() const { return _fill.amount; }
  /// Kept within 0..1.
  void SetFillAmount(float amount);

  /// Gives the node the sprite's own size, with both anchors at the lower one.
  void SetNativeSize();

  LayoutSizes GetLayoutSizes(Axis axis) override;

 protected:
  void BuildMesh(Mesh& mesh, float pixelsPerUnit) override;
  bool IsMeshStale(float builtPixelsPerUnit, float pixelsPerUnit) const override;

 private:
  Rect DrawnRect() const;
  Insets BorderInUnits() const;
  void AddSlices(Mesh& mesh, const Rect& rect, Color32 color) const;

  base::Ref<Sprite> _sprite;
  bool _isSliced = false;
  bool _preservesAspect = false;
  float _pixelsPerUnitMultiplier = 1;
  ImageFill _fill;
};

}  // namespace tessaly::engine
