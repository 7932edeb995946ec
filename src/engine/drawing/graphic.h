#pragma once

#include "engine/drawing/mesh.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

class Material;

/// A component that draws in its node's rectangle, and that the pointer can hit.
class Graphic : public Component {
 public:
  void Describe(base::Fields& fields) override;

  Color GetColor() const { return _color; }
  virtual void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

  /// A second colour that multiplies the finished vertices. Buttons and cross-fades use it, and leave `GetColor` alone.
  Color Tint() const { return _tint; }
  void SetTint(Color tint);
  virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
  virtual void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  /// Empty for plain blending. Changing its colours changes every graphic that shares it.
  const base::Ref<Material>& GetMaterial() const { return _material; }
  void SetMaterial(const base::Ref<Material>& material);
  /// A copy of the material that this graphic alone uses, made at the first call and destroyed with the graphic.
  Material& OwnMaterial();

  /// Off unless the data says `raycastTarget: true`.
  bool IsRaycastTarget() const { return _isRaycastTarget; }
  void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }
  /// In local units; negative values enlarge the area.
  Insets RaycastPadding() const { return _raycastPadding; }
  void SetRaycastPadding(Insets padding) { _raycastPadding = padding; }

  /// Has the mesh built again before it is next drawn.
  void SetVerticesDirty();

  /// The finished mesh, for a picture in which one local unit covers `pixelsPerUnit` pixels.
  const Mesh& GetMesh(float pixelsPerUnit);

 protected:
  virtual void BuildMesh(Mesh& mesh, float pixelsPerUnit) = 0;
  /// Whether a mesh built for one density must be built again for another, as text must be to stay sharp.
  virtual bool IsMeshStale(float /*builtPixelsPerUnit*/, float /*pixelsPerUnit*/) const { return false; }

  /// Sets a field that the mesh depends on.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetVerticesDirty();
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectSizeChanged() override;

 private:
  Routine FadeTint(Color target, float duration, bool ignoreTimeScale);

  Color _color = Color::White();
  Color _tint = Color::White();
  bool _isRaycastTarget = false;
  Insets _raycastPadding;
  base::Ref<Material> _material;
  base::Ref<Material> _ownMaterial;
  RoutineHandle _crossFade;

  Mesh _mesh;
  bool _isMeshDirty = true;
  Rect _builtRect;
  float _builtPixelsPerUnit = 0;
};

/// A component that rewrites the vertices of the graphic on its node. It calls `SetVerticesDirty` when it changes.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace tessaly::engine
